// The colour input window 色入力, clicked as the user clicks it: painting,
// confirming, the warning, "戻る", and the same labels as `solve --net`.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <optional>
#include <vector>

#include "colours/NetInput.h"
#include "engine/Engine.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/colours/ColourInputWindow.h"
#include "ui/main/ClickLabel.h"
#include "ui/main/MainWindow.h"
#include "dialog_answers.h"
#include "main_window_fixture.h"
#include "main_test_clicks.h"

namespace {

using tavio::CubeState;
using tavio::Engine;
using tavio::Face;
using tavio::ui::ColourInputWindow;
using tavio::ui::MainWindow;
namespace colours = tavio::colours;

class ColourInputWindowTest : public MainWindowFixture {
protected:
    // A window of its own for each showing; the main window owns it, and a
    // window that loaded its painting deletes itself.
    ColourInputWindow& open() {
        if (input) input->deleteLater();
        input = new ColourInputWindow(*window);
        input->setNetFromCube();
        input->show();
        return *input;
    }
    void click(const QString& name) {
        QWidget* w = input->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        clickControl(w);
        waitForRunsToEnd(*window);  // what the button asks is awaited by a run
    }
    void pick(Face face) {
        for (int i = 0; i < tavio::kFaceCount; ++i)
            if (colours::kPaletteFaces[static_cast<std::size_t>(i)] == face) click(QStringLiteral("picCOL_%1").arg(i));
    }
    // A press and release on pixel p of the net, as the mouse makes them.
    void clickNet(colours::NetPoint p) { clickNetOf(*input, p); }
    static void clickNetOf(ColourInputWindow& window, colours::NetPoint p) {
        QWidget* net = window.findChild<QWidget*>(QStringLiteral("picNet"));
        ASSERT_NE(net, nullptr);
        const QPoint at(p.x, p.y);
        ASSERT_EQ(window.childAt(net->mapTo(&window, at)), net) << p.x << "," << p.y << " is covered";
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(net->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(net->mapToGlobal(at)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(net, &press);
        QApplication::sendEvent(net, &release);
    }
    // A click on the middle of a sticker.
    void paint(int target) { clickNet(colours::netFillPoint(colours::targetFace(target), colours::targetIndex(target))); }
    QRgb pixelAt(colours::NetPoint p) const { return input->surface().pixel(p.x, p.y) & 0x00FFFFFF; }
    static QRgb rgb(tavio::Colour c) { return tavio::view::toQRgb(c) & 0x00FFFFFF; }

    QPointer<ColourInputWindow> input;
};

// The face letter of each palette colour, as `tavio-cli solve --net` takes them.
char letterOfFace(Face face) {
    switch (face) {
        case Face::U: return 'W';
        case Face::F: return 'O';
        case Face::R: return 'G';
        case Face::B: return 'R';
        case Face::L: return 'B';
        case Face::D: return 'Y';
    }
    return '?';
}

TEST_F(ColourInputWindowTest, PaintingClickedInTheWindowLoadsWhatSolveNetReads) {
    // A scrambled cube's net as letters, painted by hand onto the solved net.
    Engine scrambled;
    scrambled.Shokika();
    runNow(scrambled.Shikiset("R+U+F-D2L+B-r+U2"));
    std::string letters(54, ' ');
    for (int code = 0; code < 54; ++code) {
        for (int f = 0; f < tavio::kFaceCount; ++f)
            if (scrambled.faceColors.colors[f] == scrambled.cube.faces[code]) letters[code] = letterOfFace(static_cast<Face>(f));
    }
    open();
    for (int n = 0; n < colours::kTargetCount; ++n) {
        const int code = tavio::stickerCode(colours::targetFace(n), colours::targetIndex(n));
        for (int f = 0; f < tavio::kFaceCount; ++f)
            if (letterOfFace(static_cast<Face>(f)) == letters[code]) pick(static_cast<Face>(f));
        paint(n);
    }
    DialogAnswers answers;
    answers.queue({DialogAnswers::Ok});
    int finishedWith = -1;
    QObject::connect(input, &QDialog::finished, [&](int result) { finishedWith = result; });
    click(QStringLiteral("Command1"));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].platformBox);
    EXPECT_EQ(answers.shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(answers.shown[0].text, QStringLiteral("この配色でよいですか？"));
    EXPECT_EQ(answers.shown[0].buttons, 2);

    const colours::NetReading reading = colours::readNetLetters(letters, engine.faceColors);
    ASSERT_TRUE(reading.cube.has_value()) << reading.message;
    EXPECT_EQ(engine.cube, *reading.cube);
    EXPECT_EQ(engine.cube, scrambled.cube);
    EXPECT_EQ(finishedWith, QDialog::Accepted);
    EXPECT_TRUE(input.isNull());  // unloaded once loaded: the next showing starts afresh
    // The main picture shows the loaded cube: U1's fill point has its colour.
    const QPoint u1 = window->drawing().stickerPoint(Face::U, 1);
    EXPECT_EQ(window->drawing().surface().pixel(u1) & 0x00FFFFFF, rgb(scrambled.cube.sticker(Face::U, 1)));
}

TEST_F(ColourInputWindowTest, TenStickersOfOneColourWarnAndLoadNothing) {
    runNow(engine.Shikiset("R+U+"));
    const CubeState before = engine.cube;
    open();
    pick(Face::U);
    EXPECT_EQ(input->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("白"));
    int painted = 0;
    for (int n = 0; n < colours::kTargetCount && painted < 10; ++n)
        if (input->input().netColour(colours::targetFace(n), colours::targetIndex(n)) != engine.faceColors.of(Face::U)) {
            paint(n);
            ++painted;
        }
    DialogAnswers answers;
    click(QStringLiteral("Command1"));
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_FALSE(answers.shown[1].platformBox);
    EXPECT_EQ(answers.shown[1].title, QStringLiteral("警告"));
    EXPECT_EQ(answers.shown[1].text, QStringLiteral("白色が多すぎます！"));
    EXPECT_EQ(answers.shown[1].buttons, 1);
    EXPECT_EQ(engine.cube, before);
    EXPECT_TRUE(input->isVisible());  // open for correction, painting kept
    EXPECT_NE(input->input().netColours(), before.faces);
}

TEST_F(ColourInputWindowTest, CancelInTheConfirmationLoadsNothing) {
    open();
    pick(Face::D);
    paint(4);  // U's centre
    DialogAnswers answers;
    answers.queue({DialogAnswers::Cancel});
    click(QStringLiteral("Command1"));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(engine.cube.sticker(Face::U, 5), engine.faceColors.of(Face::U));
    EXPECT_TRUE(input->isVisible());
}

TEST_F(ColourInputWindowTest, StickersAreFilledEdgeToEdgeAndOnlyTheirOwn) {
    // Every sticker a colour of its own: a fill that leaked into a neighbour
    // would leave that neighbour's point in the wrong colour.
    for (int code = 0; code < 54; ++code) engine.cube.faces[code] = 0x010203 * (code + 1) + 0x100000;
    open();
    for (int n = 0; n < colours::kTargetCount; ++n) {
        const Face f = colours::targetFace(n);
        const int i = colours::targetIndex(n);
        EXPECT_EQ(pixelAt(colours::netFillPoint(f, i)), rgb(engine.cube.sticker(f, i))) << n;
    }
    // Inside a sticker, right next to its outline, the colour reaches the line.
    const colours::NetPoint u5 = colours::netFillPoint(Face::U, 5);
    EXPECT_EQ(pixelAt({u5.x, u5.y - 12}), rgb(engine.cube.sticker(Face::U, 5)));
    EXPECT_EQ(pixelAt({u5.x - 20, u5.y}), rgb(engine.cube.sticker(Face::U, 5)));
}

TEST_F(ColourInputWindowTest, ClicksPaintOnlyAfterAColourIsChosen) {
    open();
    const QRgb before = pixelAt(colours::netFillPoint(Face::F, 5));
    paint(13);  // F5
    EXPECT_EQ(pixelAt(colours::netFillPoint(Face::F, 5)), before);
    pick(Face::L);
    paint(13);
    EXPECT_EQ(pixelAt(colours::netFillPoint(Face::F, 5)), rgb(engine.faceColors.of(Face::L)));
    EXPECT_EQ(input->input().netColour(Face::F, 5), engine.faceColors.of(Face::L));
}

TEST_F(ColourInputWindowTest, EveryPixelInsideAStickersOutlineTakesItsClickAndNoOtherPixelDoes) {
    // Every sticker a colour of its own, so the drawn net shows which pixels
    // each outline encloses; a click must land exactly there.
    for (int code = 0; code < 54; ++code) engine.cube.faces[code] = 0x010203 * (code + 1) + 0x100000;
    open();
    std::map<QRgb, int> stickerOfColour;
    for (int n = 0; n < colours::kTargetCount; ++n)
        stickerOfColour[rgb(engine.cube.sticker(colours::targetFace(n), colours::targetIndex(n)))] = n;
    int stickerPixels = 0, wrong = 0;
    for (int y = 0; y < input->surface().height(); ++y)
        for (int x = 0; x < input->surface().width(); ++x) {
            const auto owner = stickerOfColour.find(pixelAt({x, y}));
            const int drawn = owner == stickerOfColour.end() ? -1 : owner->second;
            if (drawn >= 0) ++stickerPixels;
            if (colours::targetAt({x, y}) != drawn && ++wrong <= 5)
                ADD_FAILURE() << x << "," << y << ": drawn in " << drawn << ", click lands in " << colours::targetAt({x, y});
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(stickerPixels, 54 * 500);  // each sticker is about 26 × 30 pixels, not a 25 × 15 box
}

TEST_F(ColourInputWindowTest, AClickAnywhereInsideAStickerPaintsItAndOnAnOutlineOrOutsideNothing) {
    struct Case {
        const char* where;
        colours::NetPoint pixel;
        int paints;  // sticker number, -1 for none
    };
    // The corners are far outside the 25 × 15 pixel boxes that once took the clicks.
    const std::vector<Case> cases{
        {"U1 at the top corner of the front view", {159, 41}, 0},
        {"F1 at its outer corner", {83, 87}, 9},
        {"F9 at its bottom corner", {158, 217}, 17},
        {"R1 at its outer corner", {236, 87}, 18},
        {"B1 at the top of the back view", {378, 42}, 27},
        {"L1 at the top of the back view", {381, 42}, 36},
        {"L9 at its far corner", {456, 172}, 44},
        {"D9 at the bottom corner", {379, 218}, 53},
        {"the outline above U1", {159, 40}, -1},
        {"the outline above F1", {83, 86}, -1},
        {"the outline between B1 and L1", {380, 42}, -1},
        {"the outline between F and R", {160, 160}, -1},
        {"the outline below D9", {379, 219}, -1},
        {"the background above the front view", {160, 30}, -1},
        {"between the two views", {300, 100}, -1},
        {"below the net", {160, 232}, -1},
    };
    open();
    const std::array<tavio::Colour, 54> cube = engine.cube.faces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        click(QStringLiteral("Command3"));  // 初期色: the cube's colours again
        const Face colourFace = c.paints >= 0 && colours::targetFace(c.paints) == Face::U ? Face::D : Face::U;
        pick(colourFace);
        clickNet(c.pixel);
        std::array<tavio::Colour, 54> expected = cube;
        if (c.paints >= 0) {
            const Face f = colours::targetFace(c.paints);
            const int i = colours::targetIndex(c.paints);
            expected[tavio::stickerCode(f, i)] = engine.faceColors.of(colourFace);
            EXPECT_EQ(pixelAt(colours::netFillPoint(f, i)), rgb(engine.faceColors.of(colourFace)));
        }
        EXPECT_EQ(input->input().netColours(), expected);
    }
}

TEST_F(ColourInputWindowTest, ABlackStickerCanBePaintedOver) {
    engine.cube.setSticker(Face::R, 5, 0);  // as a state file line left empty loads it
    open();
    pick(Face::R);
    paint(22);  // R5
    EXPECT_EQ(pixelAt(colours::netFillPoint(Face::R, 5)), rgb(engine.faceColors.of(Face::R)));
}

TEST_F(ColourInputWindowTest, BackDiscardsThePaintingAndResetRestoresTheCube) {
    auto* menu = window->findChild<QAction*>(QStringLiteral("mnuMENSHITEI"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    const CubeState before = engine.cube;
    bool painted = false;
    int showings = 0;
    DialogAnswers answers;
    answers.otherDialog = [&](QWidget* w) {
        auto* colsen2 = qobject_cast<ColourInputWindow*>(w);
        ASSERT_NE(colsen2, nullptr);
        ++showings;
        // Every showing starts from the cube.
        EXPECT_EQ(colsen2->input().netColours(), before.faces);
        if (!painted) {
            colsen2->findChild<tavio::ui::ClickLabel*>(QStringLiteral("picCOL_2"))->clicked();
            clickNetOf(*colsen2, colours::netFillPoint(Face::U, 1));
            EXPECT_NE(colsen2->input().netColours(), before.faces);
            colsen2->findChild<QPushButton*>(QStringLiteral("Command3"))->click();  // 初期色
            EXPECT_EQ(colsen2->input().netColours(), before.faces);
            clickNetOf(*colsen2, colours::netFillPoint(Face::U, 1));
            painted = true;
        }
        colsen2->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // 戻る
    };
    for (int showing = 0; showing < 2; ++showing) {
        menu->trigger();  // a run awaiting the window
        waitForRunsToEnd(*window);
    }
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(engine.cube, before);
    // Hidden, not destroyed: the chosen colour is still there.
    auto* kept = window->findChild<ColourInputWindow*>(QStringLiteral("Colsen2"));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->input().colorChosen());
}

TEST_F(ColourInputWindowTest, APaintingThatNamesACubieTwiceLoadsAndTheSolversReportIt) {
    for (int method = 1; method <= 3; ++method) {
        engine.Shokika();
        open();
        // U6 green and R9 white: the edge UF reads G, O and becomes "OG", the
        // label FR already has; the corner FRD reads "YOW", no cubie at all.
        pick(Face::R);
        paint(5);   // U6
        pick(Face::U);
        paint(26);  // R9
        {
            DialogAnswers answers;
            click(QStringLiteral("Command1"));
        }
        ASSERT_EQ(engine.cube.edgeLabel(tavio::eUF), "OG") << method;
        ASSERT_EQ(engine.cube.edgeLabel(tavio::eFR), "OG") << method;
        ASSERT_EQ(engine.cube.cornerLabel(tavio::kFRD), "YOW") << method;

        clickControl(window->findChild<QWidget*>(QStringLiteral("Option1_%1").arg(method - 1)));
        DialogAnswers answers;  // OK to every message of the solve
        clickControl(window->findChild<QWidget*>(QStringLiteral("cmdJidou")));
        EXPECT_EQ(window->mode<tavio::ui::AutoSolveMode>().lastEnding(), tavio::solver::Ending::Failed) << method;
        ASSERT_FALSE(answers.shown.empty()) << method;
        EXPECT_EQ(answers.shown.back().text, QStringLiteral("面の色が正しくありません")) << method;
    }
}

// A key pressed and released on a window, as the keyboard sends it.
void pressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST_F(ColourInputWindowTest, AFaultyPaintingIsReportedWithItsStickersAndGoingBackIsTheDefault) {
    // U6 and F4 swapped: the edge between them turned over, every colour still nine times.
    const colours::NetPoint u6 = colours::netFillPoint(Face::U, 6);
    struct Case {
        const char* answer;
        int key;                          // pressed on the question, or 0 to click
        QMessageBox::StandardButton button;  // clicked when no key
        bool loads;
    };
    for (const Case& c : {Case{"このまま読み込む", 0, QMessageBox::Ok, true},
                          Case{"戻って塗り直す", 0, QMessageBox::Cancel, false},
                          Case{"Enter", Qt::Key_Return, QMessageBox::NoButton, false},
                          Case{"Escape", Qt::Key_Escape, QMessageBox::NoButton, false}}) {
        SCOPED_TRACE(c.answer);
        engine.Shokika();
        const CubeState before = engine.cube;
        open();
        pick(Face::F);
        paint(5);   // U6
        pick(Face::U);
        paint(12);  // F4
        // The confirmation gets OK; the check's question is answered as the case says,
        // after looking at it and at the net behind it.
        QString title, text, defaultButton;
        QStringList buttons;
        QRgb markedWhileAsked = 1;
        QTimer user;
        user.setInterval(1);
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (box->windowTitle() == QStringLiteral("確認")) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            markedWhileAsked = pixelAt(u6);
            if (c.key)
                pressKey(box, c.key);
            else
                box->button(c.button)->click();
        });
        user.start();
        click(QStringLiteral("Command1"));
        user.stop();
        EXPECT_EQ(title, QStringLiteral("配色の確認"));
        EXPECT_TRUE(text.contains(QStringLiteral("U6・F4"))) << text.toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("このまま読み込む")));
        EXPECT_TRUE(buttons.contains(QStringLiteral("戻って塗り直す")));
        EXPECT_EQ(buttons.size(), 2);
        EXPECT_EQ(defaultButton, QStringLiteral("戻って塗り直す"));
        EXPECT_EQ(markedWhileAsked, 0u);  // black: the mark's centre
        if (c.loads) {
            EXPECT_EQ(engine.cube.sticker(Face::U, 6), engine.faceColors.of(Face::F));
        } else {
            EXPECT_EQ(engine.cube, before);
            EXPECT_TRUE(input->isVisible());
            EXPECT_EQ(pixelAt(u6), rgb(engine.faceColors.of(Face::F)));  // mark gone, painting kept
        }
    }
}

TEST_F(ColourInputWindowTest, EscapeAsksBeforeLosingAPaintingAndOnlyThen) {
    struct Case {
        const char* what;
        std::vector<std::pair<Face, int>> strokes;  // colour, sticker
        std::optional<DialogAnswers::Answer> answer;  // none: no question expected
        bool closes;
    };
    const std::vector<Case> cases{
        {"nothing painted", {}, std::nullopt, true},
        {"painted and painted back", {{Face::D, 4}, {Face::U, 4}}, std::nullopt, true},
        {"painted, keep painting", {{Face::D, 4}}, DialogAnswers::Cancel, false},
        {"painted, close", {{Face::D, 4}}, DialogAnswers::Ok, true},
        {"painted, reset by 初期色", {{Face::D, 4}, {Face::U, -1}}, std::nullopt, true},
    };
    const CubeState before = engine.cube;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        for (const auto& [colour, sticker] : c.strokes) {
            if (sticker < 0) {
                click(QStringLiteral("Command3"));
                continue;
            }
            pick(colour);
            paint(sticker);
        }
        const auto painting = input->input().netColours();
        DialogAnswers answers;
        if (c.answer) answers.queue({*c.answer});
        pressKey(input, Qt::Key_Escape);
        QApplication::processEvents();
        waitForRunsToEnd(*window);  // the question, when there is one, is awaited by a run
        if (c.answer) {
            ASSERT_EQ(answers.shown.size(), 1u);
            EXPECT_TRUE(answers.shown[0].platformBox);
            EXPECT_EQ(answers.shown[0].title, QStringLiteral("確認"));
            EXPECT_EQ(answers.shown[0].text,
                      QStringLiteral("塗った色は取り消され、キューブは変わりません。\n色入力を閉じますか？"));
            EXPECT_EQ(answers.shown[0].buttons, 2);
        } else {
            EXPECT_TRUE(answers.shown.empty());
        }
        EXPECT_EQ(input->isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(input->input().netColours(), painting);  // still there to finish
        }
        EXPECT_EQ(engine.cube, before);
    }
}

TEST_F(ColourInputWindowTest, FacesOfOneColourAreSaidWhenTheWindowOpensAndPaintingStillWorks) {
    struct Case {
        const char* what;
        std::optional<Face> whiteToo;  // a second face given U's white
    };
    for (const Case& c : {Case{"every face its own colour", std::nullopt}, Case{"U and D white", Face::D}}) {
        SCOPED_TRACE(c.what);
        engine.faceColors.colors = tavio::kDefaultFaceColors;
        if (c.whiteToo) engine.faceColors.colors[static_cast<int>(*c.whiteToo)] = engine.faceColors.of(Face::U);
        engine.updateColorNames();
        engine.Shokika();
        const CubeState before = engine.cube;
        DialogAnswers answers;
        std::vector<ShownBox> shownOnOpening;
        bool painted = false;
        answers.otherDialog = [&](QWidget* w) {
            auto* colsen2 = qobject_cast<ColourInputWindow*>(w);
            ASSERT_NE(colsen2, nullptr);
            if (painted) return;
            painted = true;
            shownOnOpening = answers.shown;
            // Painting works as ever; confirming gives the count warning, with
            // its reason when faces share a colour.
            QTimer::singleShot(0, colsen2, [colsen2] {
                colsen2->findChild<tavio::ui::ClickLabel*>(QStringLiteral("picCOL_4"))->clicked();  // B's red
                clickNetOf(*colsen2, colours::netFillPoint(Face::U, 5));
                colsen2->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                colsen2->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // 戻る
            });
        };
        window->findChild<QAction*>(QStringLiteral("mnuMENSHITEI"))->trigger();
        waitForRunsToEnd(*window);
        ASSERT_TRUE(painted);
        if (!c.whiteToo) {
            EXPECT_TRUE(shownOnOpening.empty());
            // The confirmation, and ten reds: the plain warning, which repainting mends.
            ASSERT_EQ(answers.shown.size(), 2u);
            EXPECT_EQ(answers.shown[1].text, QStringLiteral("赤色が多すぎます！"));
            EXPECT_EQ(engine.cube, before);
            continue;
        }
        ASSERT_EQ(shownOnOpening.size(), 1u);
        EXPECT_FALSE(shownOnOpening[0].platformBox);
        EXPECT_EQ(shownOnOpening[0].title, QStringLiteral("警告"));
        EXPECT_TRUE(shownOnOpening[0].text.contains(QStringLiteral("上面・下面（白）"))) << shownOnOpening[0].text.toStdString();
        EXPECT_TRUE(shownOnOpening[0].text.contains(QStringLiteral("「設定」→「面の色設定」")));
        ASSERT_EQ(answers.shown.size(), 3u);  // then the confirmation and the count warning
        EXPECT_TRUE(answers.shown[2].text.startsWith(QStringLiteral("白色が多すぎます！")));
        EXPECT_TRUE(answers.shown[2].text.contains(QStringLiteral("上面・下面（白）")));
        EXPECT_EQ(engine.cube, before);
    }
}

TEST_F(ColourInputWindowTest, ThePaintingSurvivesARepaint) {
    open();
    pick(Face::B);
    paint(0);
    input->repaint();
    const QImage shown = input->grab().toImage();
    const colours::NetPoint u1 = colours::netFillPoint(Face::U, 1);
    EXPECT_EQ(shown.pixel(u1.x, u1.y) & 0x00FFFFFF, rgb(engine.faceColors.of(Face::B)));
}

}  // namespace

