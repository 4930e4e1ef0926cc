// "状態保存" and "読み出し": the cube saved and brought back through the File
// menu, files that are no state file, and saves that cannot be written.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <csignal>

#include "engine/Engine.h"
#include "model/StateFile.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StateFileMenu.h"
#include "dialog_answers.h"
#include "main_window_fixture.h"

namespace {

using tavio::CubeState;
using tavio::Engine;
using tavio::Face;
using tavio::ui::MainWindow;

class StateFileTest : public MainWindowFixture {
protected:
    // Chooses a File menu item and answers its confirmation with `answer`.
    std::vector<ShownBox> choose(const char* item, DialogAnswers::Answer answer = DialogAnswers::Ok) {
        DialogAnswers answers;
        answers.queue({answer});
        auto* action = window->findChild<QAction*>(QString::fromLatin1(item));
        EXPECT_NE(action, nullptr) << item;
        EXPECT_TRUE(action && action->isEnabled()) << item;
        if (action) action->trigger();  // a run awaiting the boxes
        waitForRunsToEnd(*window);
        return answers.shown;
    }
    QString statePath() const { return QDir(dir.path()).filePath(QString::fromLatin1(tavio::kStateFileName)); }
    QByteArray fileBytes() const {
        QFile f(statePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const {
        QFile f(statePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QRgb mainPixel(Face face, int index) const {
        return window->drawing().surface().pixel(window->drawing().stickerPoint(face, index)) & 0x00FFFFFF;
    }
};

TEST_F(StateFileTest, SaveTurnLoadGivesTheSavedCubeBack) {
    runNow(engine.Shikiset("R+U+F-"));
    const CubeState saved = engine.cube;
    const auto shown = choose("mnuSAVE");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].platformBox);
    EXPECT_EQ(shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(shown[0].text, QStringLiteral("現在の状態を保存します。"));
    EXPECT_EQ(shown[0].buttons, 2);
    EXPECT_EQ(fileBytes(), QByteArray::fromStdString(tavio::stateFileText(saved)));

    runNow(engine.Shikiset("L2D-B+"));
    const long long moves = engine.flags.moveCount;
    const auto load = choose("mnuLOAD");
    ASSERT_EQ(load.size(), 1u);  // the confirmation only
    EXPECT_EQ(load[0].text, QStringLiteral("保存された状態を呼び出します。"));
    EXPECT_EQ(engine.cube, saved);  // strips and snapshots included
    EXPECT_EQ(engine.flags.moveCount, moves);
    // The small pictures show it too: the left picture's strip entry U1.
    const auto strip = window->drawing().stripPoint(tavio::view::Strip::Left, 1);
    EXPECT_EQ(window->drawing().surface().pixel(strip) & 0x00FFFFFF,
              tavio::view::toQRgb(saved.sticker(Face::U, 1)) & 0x00FFFFFF);
}

TEST_F(StateFileTest, LoadBringsTheOldColoursBackAfterTheFaceColoursChanged) {
    choose("mnuSAVE");
    engine.faceColors.colors[static_cast<int>(Face::U)] = 0x0000E0;
    engine.faceColors.colors[static_cast<int>(Face::B)] = 0xFFFFFF;
    engine.Shokika();
    choose("mnuLOAD");
    EXPECT_EQ(engine.cube.sticker(Face::U, 1), 0xFFFFFF);
    EXPECT_EQ(engine.cube.sticker(Face::B, 1), 0x0000E0);
    EXPECT_EQ(mainPixel(Face::U, 5), tavio::view::toQRgb(0xFFFFFF) & 0x00FFFFFF);
}

TEST_F(StateFileTest, CancelLeavesTheFileAndTheCubeAlone) {
    runNow(engine.Shikiset("R+"));
    choose("mnuSAVE");
    const QByteArray before = fileBytes();
    runNow(engine.Shikiset("U+"));
    choose("mnuSAVE", DialogAnswers::Cancel);
    EXPECT_EQ(fileBytes(), before);
    const CubeState now = engine.cube;
    choose("mnuLOAD", DialogAnswers::Cancel);
    EXPECT_EQ(engine.cube, now);
}

TEST_F(StateFileTest, FilesThatAreNoStateFileChangeNothing) {
    Engine other;
    other.Shokika();
    runNow(other.Shikiset("F+R+"));
    const QByteArray good = QByteArray::fromStdString(tavio::stateFileText(other.cube));
    struct Case {
        const char* what;
        std::optional<QByteArray> contents;  // none: no file at all
        const char* message;
    };
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 37 + 11) % 256));
    // Another program's text that happens to have 80 lines, none of them a number.
    QByteArray foreign;
    for (int i = 0; i < tavio::kStateFileLineCount; ++i) foreign.append("# ここは別のプログラムの設定です\r\n");
    const std::vector<Case> cases{
        {"missing", std::nullopt, "保存された状態がありません。"},
        {"empty", QByteArray(), "保存された状態のファイルが途中で終わっています。\n読み出しを中止しました。"},
        {"short", good.left(good.indexOf("OG\r\n")), "保存された状態のファイルが途中で終わっています。\n読み出しを中止しました。"},
        {"binary", binary, "保存された状態のファイルではありません。\n読み出しを中止しました。"},
        {"huge", good + QByteArray(200000, 'x'), "保存された状態のファイルではありません。\n読み出しを中止しました。"},
        {"foreign 80 lines", foreign, "保存された状態のファイルではありません。\n読み出しを中止しました。"},
    };
    runNow(engine.Shikiset("D+L-"));
    const CubeState before = engine.cube;
    for (const Case& c : cases) {
        QFile::remove(statePath());
        if (c.contents) writeFile(*c.contents);
        const auto shown = choose("mnuLOAD");
        // Without a file the one message says so; else the load is confirmed first.
        ASSERT_EQ(shown.size(), c.contents ? 2u : 1u) << c.what;
        EXPECT_TRUE(shown.back().platformBox) << c.what;
        EXPECT_EQ(shown.back().text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(shown.back().buttons, 1) << c.what;
        EXPECT_EQ(engine.cube, before) << c.what;
    }
}

TEST_F(StateFileTest, AnEmptyStickerLineLoadsBlack) {
    QByteArray text = QByteArray::fromStdString(tavio::stateFileText(engine.cube));
    // Line 14 is R5; line 1 is U1.
    QList<QByteArray> lines = text.split('\n');
    lines[13] = "\r";
    lines[0] = "";
    writeFile(lines.join('\n'));
    choose("mnuLOAD");
    EXPECT_EQ(engine.cube.sticker(Face::R, 5), 0);
    EXPECT_EQ(engine.cube.sticker(Face::U, 1), 0);
    EXPECT_EQ(engine.cube.sticker(Face::R, 4), 49152);
    EXPECT_EQ(mainPixel(Face::R, 5), 0u);
}

TEST_F(StateFileTest, SaveIntoAPlaceThatCannotBeWrittenIsReported) {
    // The folder named for the file is a plain file, which no one can write into.
    QFile plain(QDir(dir.path()).filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto outcome = tavio::ui::saveStateFile(*window, QDir(dir.path()).filePath("plain/TAVIO60_save.tmp"));
    EXPECT_FALSE(outcome.done);
    // Nothing was ever saved there, so nothing is said to be left.
    EXPECT_EQ(outcome.message, QStringLiteral("状態を保存できませんでした。"));
}

TEST_F(StateFileTest, AFailedSaveLeavesTheLastSavedStateWholeAndSaysSoOnlyWhenThereIsOne) {
    for (const bool earlierSave : {true, false}) {
        SCOPED_TRACE(earlierSave ? "with an earlier save" : "without one");
        QFile::remove(statePath());
        runNow(engine.Shikiset("R+U+"));
        if (earlierSave) choose("mnuSAVE");
        const QByteArray before = fileBytes();
        ASSERT_EQ(before.isEmpty(), !earlierSave);

        // A file size limit stops every write past a few bytes, root's included.
        runNow(engine.Shikiset("F2"));
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto shown = choose("mnuSAVE");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);

        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].text, earlierSave
                                     ? QStringLiteral("状態を保存できませんでした。\n前に保存した状態はそのまま残っています。")
                                     : QStringLiteral("状態を保存できませんでした。"));
        EXPECT_EQ(fileBytes(), before);
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  earlierSave ? QStringList{QString::fromLatin1(tavio::kStateFileName)} : QStringList{});
    }
}

}  // namespace
