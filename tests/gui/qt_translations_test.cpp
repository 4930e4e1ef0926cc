// Qt's own texts in the program's language: the standard boxes' buttons and
// the text boxes' context menu read in Japanese, as the program's own texts do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "ui/common/QtTranslations.h"
#include "ui/common/StandardBoxes.h"
#include "view/Wait.h"
#include "main_test_clicks.h"

namespace {

// Qt's Japanese texts for one test, English again after it.
class QtTranslationsTest : public ::testing::Test {
protected:
    // installQtTranslations gives the translator it has put into the application, or null when
    // Qt's Japanese texts cannot be found; the assert stops the test there instead of comparing
    // English texts.
    void SetUp() override {
        translator = tavio::ui::installQtTranslations();
        ASSERT_NE(translator, nullptr) << "Qt's Japanese translation (qt6-translations-l10n) is missing";
    }
    void TearDown() override {
        // The translator is taken out of the application before it is deleted, so the next test
        // reads Qt's English texts again.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

TEST_F(QtTranslationsTest, TheOkCancelBoxReadsOkAndキャンセル) {
    QStringList buttonTexts;
    QTimer answerer;
    // confirmOkCancel shows its box modally, so a 1 ms timer finds the box and answers it from the
    // event loop.
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks that come before the box exists or while it is still opening do nothing, and a
        // later tick tries again.
        if (!box || !box->isVisible()) return;
        for (const auto button : {QMessageBox::Ok, QMessageBox::Cancel}) buttonTexts << box->button(button)->text();
        // Cancel makes confirmOkCancel give false, which is checked below, and closing the box
        // lets runToEnd return.
        box->button(QMessageBox::Cancel)->click();
    });
    answerer.start();
    tavio::view::Wait wait;
    // Starts as true, so the false checked below can only come from the Cancel answer.
    bool confirmed = true;
    const auto ask = [&]() -> tavio::Task<> {
        confirmed = co_await tavio::ui::confirmOkCancel(wait, nullptr, QStringLiteral("読み込みますか？"), QStringLiteral("確認"));
    };
    runToEnd(ask());
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(buttonTexts, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
}

TEST_F(QtTranslationsTest, TheTextBoxMenuSpeaksJapanese) {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;  // without the shortcut after the tab
    // An action's text carries its shortcut after a tab, as in "元に戻す(&U)\tCtrl+Z"; section keeps
    // only what comes before the first tab.
    for (const QAction* action : menu->actions()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("元に戻す(&U)"))) << texts.join(QLatin1Char('|')).toStdString();
}

TEST(QtTranslationsEnglishTest, EnglishNeedsNoTranslation) {
    // For English nothing is installed and null comes back, so Qt's built-in texts stay in place.
    EXPECT_EQ(tavio::ui::installQtTranslations(QLocale(QLocale::English)), nullptr);
}

}  // namespace
