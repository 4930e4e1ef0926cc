// What a screen reader says for each control: every arrow, face name, hold
// and click zone of the main window has a name of its own, in the language
// the windows speak, and so have the text boxes and colour boxes of the
// dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

#include "engine/Engine.h"
#include "gui_test_support.h"
#include "timer/store/TimesDatabase.h"
#include "ui/colours/ColourInputWindow.h"
#include "ui/colours/FaceColourDialog.h"
#include "ui/common/Language.h"
#include "ui/main/ClickLabel.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/timer/TimerWindow.h"

namespace {

using tavio::ui::Language;

// The name a screen reader gives: the accessible name, else the caption.
QString spokenName(const QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return {};
}

class AccessibleNames : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        language = std::make_unique<tavio::ui::InstalledLanguage>(GetParam());
        window = std::make_unique<tavio::ui::MainWindow>(engine, clock);
    }
    void TearDown() override {
        window.reset();
        language.reset();
    }
    // Japanese names in Japanese, none in English.
    void expectInLanguage(const QString& name, const QString& control) const {
        if (GetParam() == Language::English)
            EXPECT_FALSE(hasJapanese(name)) << control.toStdString() << ": " << name.toStdString();
        else
            EXPECT_TRUE(hasJapanese(name)) << control.toStdString() << ": " << name.toStdString();
    }

    ScopedWorkingDir dir;
    std::unique_ptr<tavio::ui::InstalledLanguage> language;
    FakeClock clock;
    tavio::Engine engine;
    std::unique_ptr<tavio::ui::MainWindow> window;
};

TEST_P(AccessibleNames, EveryArrowHoldFaceNameAndZoneIsToldApart) {
    QSet<QString> names;
    int controls = 0;
    for (const auto* control : window->findChildren<tavio::ui::ClickLabel*>()) {
        const QString name = spokenName(control);
        ASSERT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        expectInLanguage(name, control->objectName());
        EXPECT_FALSE(names.contains(name)) << "said twice: " << name.toStdString();
        names.insert(name);
        ++controls;
    }
    // 9 layers with a name and two arrows, 9 holds, 48 zones.
    EXPECT_EQ(controls, 9 * 3 + 9 + 48);
    // Each names its move, so the arrows of one face differ by more than a word.
    auto* plus = window->findChild<QWidget*>(QStringLiteral("imgPHOKO_1"));
    ASSERT_NE(plus, nullptr);
    EXPECT_TRUE(plus->accessibleName().contains(QStringLiteral("R+"))) << plus->accessibleName().toStdString();
}

TEST_P(AccessibleNames, EveryButtonAndTextBoxOfTheWindowsHasAName) {
    tavio::ui::HistoryWindow history(engine);
    tavio::ui::FaceColourDialog faceColours(engine.faceColors.colors);
    tavio::ui::ColourInputWindow colourInput(*window);
    colourInput.setNetFromCube();
    for (QWidget* owner : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&history),
                           static_cast<QWidget*>(&faceColours), static_cast<QWidget*>(&colourInput)}) {
        for (const QWidget* w : owner->findChildren<QWidget*>()) {
            const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                                 qobject_cast<const tavio::ui::ClickLabel*>(w);
            // Qt's own parts (the menu bar's overflow button) speak for themselves.
            if (!control || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            const QString name = spokenName(w);
            EXPECT_FALSE(name.isEmpty()) << owner->objectName().toStdString() << " " << w->objectName().toStdString();
            if (!name.isEmpty() && !name.contains(QRegularExpression(QStringLiteral("^[A-Za-z/ &+0-9-]+$"))))
                expectInLanguage(name, w->objectName());
        }
    }
}

// The timer's controls answer the mouse only, so a screen reader is how they
// are found without it: each button, box, list and the big time has a name.
TEST_P(AccessibleNames, EveryControlOfTheTimerHasAName) {
    auto opened = tavio::timer::TimesDatabase::open(tavio::timer::kTimesDatabaseFileName,
                                                    tavio::timer::TimesDatabase::Opening::CreateWhenMissing);
    ASSERT_TRUE(opened.database) << opened.error;
    tavio::ui::TimerWindow timer(
        *opened.database, clock, [] { return std::optional<tavio::timer::TimerScramble>({"R+U2F-", "R U2 F'", 3}); },
        nullptr);
    int named = 0;
    for (const QWidget* w : timer.findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
                             qobject_cast<const QAbstractItemView*>(w) || w->objectName() == u"lblTime" ||
                             w->objectName() == u"lblScramble";
        if (!control || w->objectName().startsWith(QLatin1String("qt_")) || !w->parentWidget() ||
            w->parentWidget() != &timer)
            continue;
        const QString name = spokenName(w);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        if (!name.isEmpty()) expectInLanguage(name, w->objectName());
        ++named;
    }
    // Apply, next, the two boxes, the session's box and three buttons, import,
    // export, the list, the penalty, the figures, comment, move, graphs, the
    // time and the scramble.
    EXPECT_EQ(named, 18);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibleNames, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

}  // namespace
