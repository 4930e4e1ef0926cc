// No text cut off in either language: every label, button and frame caption of
// the main window, its dialogs and the mode windows fits the rectangle it is
// drawn in, and no button lies over another, in Japanese and in English (which
// is often longer).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "challenge/ProblemCatalogue.h"
#include "engine/Engine.h"
#include "gui_test_support.h"
#include "timer/store/TimesDatabase.h"
#include "ui/challenge/Puzzlefm.h"
#include "ui/colours/ColourInputWindow.h"
#include "ui/colours/FaceColourDialog.h"
#include "ui/common/Language.h"
#include "ui/common/QtText.h"
#include "ui/help/HelpMenu.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/KeyMapDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/speed/SpeedDialog.h"
#include "ui/support/SupportWindow.h"
#include "ui/timer/TimerGraphs.h"
#include "ui/timer/TimerWindow.h"

namespace {

using tavio::ui::Language;
using tavio::ui::MainWindow;

// The text as drawn: "&" marks a shortcut and is not drawn ("&&" draws one).
QString drawnText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The rectangle a widget's text has and the rectangle it needs, or nothing
// for a widget that shows no text (or is not shown at all).
struct Fit {
    QString text;
    QSize has;
    QSize needs;
};

std::optional<Fit> fitOf(QWidget* w, QWidget* window) {
    // A control that is hidden inside a layout has no place of its own yet;
    // one placed by hand (the solve's buttons) is checked hidden too.
    const bool laidOut = w->parentWidget() && w->parentWidget()->layout();
    if (!w->isVisibleTo(window) && laidOut) return std::nullopt;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return std::nullopt;
        const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        const QString text = label->hasSelectedText() ? label->text() : drawnText(label->text());
        const QFontMetrics metrics = label->fontMetrics();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->wordWrap() ? metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text)
                                               : metrics.boundingRect(QRect(), flags, text);
        // Lines are a line spacing apart; the last needs no leading below it.
        const int lines = std::max(1, qRound(double(needed.height()) / metrics.lineSpacing()));
        return Fit{label->text(), area.size(),
                   QSize(needed.width(), lines * metrics.height() + (lines - 1) * metrics.leading())};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().isEmpty()) return std::nullopt;
        return Fit{button->text(), button->size(), button->sizeHint()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return std::nullopt;
        const QString text = drawnText(button->text());
        return Fit{button->text(), button->size(),
                   QSize(button->fontMetrics().horizontalAdvance(text), button->fontMetrics().height())};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        if (frame->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return Fit{frame->title(), QSize(frame->width() - label.left(), frame->height()),
                   QSize(frame->fontMetrics().horizontalAdvance(drawnText(frame->title())), 0)};
    }
    return std::nullopt;
}

// Every text of `window` that does not fit, named by control.
QStringList clippedTexts(QWidget* window) {
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto fit = fitOf(w, window);
        if (!fit) continue;
        // Heights may round a fractional line height either way by a pixel.
        if (fit->needs.width() > fit->has.width() || fit->needs.height() > fit->has.height() + 1)
            clipped << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                           .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                          : w->objectName(),
                                fit->text)
                           .arg(fit->needs.width())
                           .arg(fit->needs.height())
                           .arg(fit->has.width())
                           .arg(fit->has.height());
    }
    return clipped;
}

// Buttons (check boxes and option buttons sized to their captions among them)
// that lie over one another, where a longer caption pushed into its neighbour.
QStringList overlappingButtons(QWidget* window) {
    QStringList overlapping;
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            QAbstractButton* a = buttons[i];
            QAbstractButton* b = buttons[j];
            if (a->parentWidget() != b->parentWidget() || !a->isVisibleTo(window) || !b->isVisibleTo(window)) continue;
            if (a->geometry().intersects(b->geometry()))
                overlapping << QStringLiteral("\"%1\" and \"%2\"").arg(a->text(), b->text());
        }
    return overlapping;
}

// The timer's window over a database of its own in the working folder, kept
// until the window is gone.
struct TimesDatabaseHolder {
    std::unique_ptr<tavio::timer::TimesDatabase> db =
        tavio::timer::TimesDatabase::open(tavio::timer::kTimesDatabaseFileName,
                                          tavio::timer::TimesDatabase::Opening::CreateWhenMissing)
            .database;
    FakeClock clock;
};
struct OwnedTimerWindow : TimesDatabaseHolder, tavio::ui::TimerWindow {
    OwnedTimerWindow()
        : TimerWindow(*db, clock, [] { return std::optional<tavio::timer::TimerScramble>({"R+U2F-", "R U2 F'", 3}); },
                      nullptr) {}
};

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(MainWindow&)> make;
};

const std::vector<WindowCase>& windows() {
    static const std::vector<WindowCase> cases = {
        {"main window", nullptr},
        {"history window", [](MainWindow& main) { return std::unique_ptr<QWidget>(new tavio::ui::HistoryWindow(main.engine())); }},
        {"speed dialog", [](MainWindow&) { return std::unique_ptr<QWidget>(new tavio::view::SpeedDialog(100)); }},
        {"key map dialog",
         [](MainWindow& main) { return std::unique_ptr<QWidget>(new tavio::ui::KeyMapDialog(main.inputSettings().keys)); }},
        {"message dialog with Cancel",
         [](MainWindow& main) {
             auto dialog = std::make_unique<tavio::ui::MessageDialog>(&main);
             dialog->cancelButton()->show();
             return std::unique_ptr<QWidget>(std::move(dialog));
         }},
        {"about box", [](MainWindow&) { return std::unique_ptr<QWidget>(new tavio::ui::AboutBox()); }},
        {"face colour dialog",
         [](MainWindow& main) {
             return std::unique_ptr<QWidget>(new tavio::ui::FaceColourDialog(main.engine().faceColors.colors));
         }},
        {"colour input window",
         [](MainWindow& main) { return std::unique_ptr<QWidget>(new tavio::ui::ColourInputWindow(main)); }},
        {"support window",
         [](MainWindow& main) {
             return std::unique_ptr<QWidget>(new tavio::ui::SupportWindow(main.settingsLines(), nullptr));
         }},
        {"challenge window", [](MainWindow& main) { return std::unique_ptr<QWidget>(new tavio::ui::Puzzlefm(&main)); }},
        {"timer window", [](MainWindow&) { return std::unique_ptr<QWidget>(new OwnedTimerWindow); }},
        {"timer graphs", [](MainWindow&) { return std::unique_ptr<QWidget>(new tavio::ui::TimerGraphs(nullptr)); }},
    };
    return cases;
}

class ClippedText : public ::testing::TestWithParam<Language> {};

TEST_P(ClippedText, EveryTextFitsItsControl) {
    ScopedWorkingDir dir;
    const tavio::ui::InstalledLanguage language(GetParam());
    ASSERT_TRUE(language.programTextsInstalled());
    FakeClock clock;
    tavio::Engine engine;
    MainWindow main(engine, clock);
    main.show();
    for (const WindowCase& c : windows()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> owned = c.make ? c.make(main) : nullptr;
        QWidget* window = owned ? owned.get() : &main;
        window->show();
        const QStringList clipped = clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
        const QStringList overlapping = overlappingButtons(window);
        EXPECT_TRUE(overlapping.isEmpty()) << overlapping.join(QLatin1Char('\n')).toStdString();
        window->hide();
    }
}

// The challenge window's task box holds every problem's task, the longest too.
TEST_P(ClippedText, EveryChallengeTaskFitsItsBox) {
    ScopedWorkingDir dir;
    const tavio::ui::InstalledLanguage language(GetParam());
    FakeClock clock;
    tavio::Engine engine;
    MainWindow main(engine, clock);
    tavio::ui::Puzzlefm window(&main);
    window.show();
    for (const tavio::challenge::Problem& problem : tavio::challenge::problemCatalogue) {
        SCOPED_TRACE(problem.number);
        window.setProblemText(tavio::ui::translatedText("core", tavio::challenge::problemText(problem)));
        const QStringList clipped = clippedTexts(&window);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ClippedText, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

}  // namespace
