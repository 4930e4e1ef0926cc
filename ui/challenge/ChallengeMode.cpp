#include "ui/challenge/ChallengeMode.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "challenge/ChallengeRun.h"
#include "challenge/Levels.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/challenge/Puzzlefm.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SettingsFile.h"
#include "ui/main/Twips.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const QString kChallengeTitle = QStringLiteral("確認");

QString levelWord(int level) { return QStringLiteral("kyu=") + qs(numberText(level)); }

}  // namespace

ChallengeMode::ChallengeMode(ModeHost& host, int& challengeLevel, QObject* parent)
    : QObject(parent), host_(host), challengeLevel_(challengeLevel) {
    formulaEnd_.setSingleShot(true);
    connect(&formulaEnd_, &QTimer::timeout, this, &ChallengeMode::notifyAfterFormula);
}

ChallengeMode::~ChallengeMode() { delete window_; }

void ChallengeMode::start() {
    if (running_ || host_.modeRunning() || host_.formulaWaiting() || host_.closing()) return;
    host_.showMessage(QStringLiteral("チャレンジモードを開始します。よろしいですか？"), kChallengeTitle, true);
    Engine& engine = host_.engine();
    if (!host_.dialogCancelled() && !host_.closing()) {
        // The caption the mode gives back when it ends, whatever showed before.
        host_.setModeCaption(qs(kManualMode));
        {
            ModeSession session(host_, kChallengeLocks, this);
            running_ = true;
            quitRequested_ = false;
            engine.flags.challengeActive = true;
            engine.flags.timerRunning = true;
            engine.flags.moveCount = 0;
            // Moves are counted, time is not: a running stopwatch stops showing seconds.
            host_.stopClock(QString());
            host_.clearTimeAndCount();
            session.setCaption(qs(kChallengeCaption));
            runChallengeMode();
            running_ = false;
            formulaEnd_.stop();
            // Moves are counted only while the mode runs; the stopwatch is
            // left stopped, as it was when the mode took it.
            engine.flags.timerRunning = false;
            if (window_ && !host_.closing()) {
                if (quitRequested_)
                    unloadWindow(true);
                else
                    window_->setControlsEnabled(false);  // ended by Cancel: the last problem stays in view
            }
            if (!host_.closing()) host_.clearTimeAndCount();
        }
    }
    engine.flags.challengeActive = false;
}

void ChallengeMode::runChallengeMode() {
    Engine& engine = host_.engine();
    engine.flags.challengeActive = true;
    challengeLevel_ = challenge::clampLevel(challengeLevel_);
    currentProblem_ = challengeLevel_;
    while (!host_.closing()) {
        poseProblem();
        if (host_.closing() || quitRequested_) return;
        // Sleeps until a button, the list, the menu item or the limit asks for something.
        waitingForUser_ = true;
        const bool asked = host_.wait().waitUntil([&] { return engine.flags.challengeRequest != 0 || quitRequested_; });
        waitingForUser_ = false;
        if (!asked || quitRequested_ || host_.closing()) return;
        if (engine.flags.challengeRequest == -1 && currentProblem_ < challenge::kMasterIndex) {
            if (challenge::judgeProblem(currentProblem_ + 1, engine.cube)) {
                ++currentProblem_;
                challengeLevel_ = std::max(challengeLevel_, currentProblem_);
                window_->label7()->setText(levelWord(challengeLevel_));
                host_.showMessage(QStringLiteral("正解です。次へ進みます。 "), kChallengeTitle, false);
            } else {
                host_.showMessage(QStringLiteral("残念です。もう一度挑戦してください。 "), kChallengeTitle, true);
                if (host_.closing() || host_.dialogCancelled()) return;
            }
        }
        // Request 1: the current problem (the chosen one, or the same) again.
    }
}

void ChallengeMode::poseProblem() {
    Engine& engine = host_.engine();
    engine.Shokika();
    const bool problemLeft = currentProblem_ < challenge::kMasterIndex;
    if (!window_) {
        window_ = new Puzzlefm(&host_.mainWidget());
        connect(window_, &Puzzlefm::judgeClicked, this, [this] { request(-1); });
        connect(window_, &Puzzlefm::retryClicked, this, [this] { request(1); });
        connect(window_, &Puzzlefm::quitClicked, this, &ChallengeMode::quit);
        connect(window_, &Puzzlefm::closeBoxClicked, this, &ChallengeMode::quit);
        connect(window_, &Puzzlefm::problemChosen, this, &ChallengeMode::chooseProblem);
        connect(window_, &Puzzlefm::clearLevelClicked, this, &ChallengeMode::clearLevel);
    }
    if (!loaded_) loadWindow();
    window_->setControlsEnabled(true);
    if (!problemLeft) {
        window_->show();
        host_.showMessage(QStringLiteral("これ以上問題がありません。 \r\nキューブマスターです。"), kChallengeTitle, false);
        if (host_.closing()) return;
        window_->label4()->setText(qs(challenge::kMasterEntry));
        window_->lblNo()->clear();
        setMasterEntryShown(true);
    } else {
        window_->label4()->setText(qs(challenge::levelName(currentProblem_)));
        window_->lblNo()->setText(qs(challenge::problemNumberCaption(currentProblem_)));
    }
    selectCurrentEntry();
    window_->show();
    showLevel();

    if (problemLeft) {
        challenge::loadProblem(currentProblem_ + 1, problem_, engine.flags);
        window_->setProblemText(qs(problem_.problemText));
        window_->label5()->setText(qs(numberText(engine.flags.challengeMoveLimit)));
        window_->lblNyuryok()->clear();
        challenge::executeQuietly(engine, problem_.problemSetup);
    } else {
        // No problem is posed: nothing to count, judge or restart until the
        // user chooses one in the list.
        window_->setProblemText(QString());
        window_->label5()->clear();
        window_->lblNyuryok()->clear();
    }
    engine.flags.challengeActive = problemLeft;
    window_->command1()->setEnabled(problemLeft);
    window_->command2()->setEnabled(problemLeft);
    challenge::startCounting(engine.flags);
}

void ChallengeMode::loadWindow() {
    const SettingsLines& lines = host_.settingsLines();
    window_->move(modeWindowPlace(lines, kChallengeLeft, kChallengeTop, window_->size(), &host_.mainWidget()));
    QComboBox* list = window_->combo1();
    const QSignalBlocker quiet(list);
    list->clear();
    for (int index = 0; index < challenge::kProblemCount; ++index) list->addItem(qs(challenge::listEntry(index)));
    if (challengeLevel_ >= 20)
        window_->label4()->setText(QStringLiteral("上級"));
    else if (challengeLevel_ >= 10)
        window_->label4()->setText(QStringLiteral("中級"));
    window_->label7()->setText(levelWord(challengeLevel_));
    if (challengeLevel_ == challenge::kMasterIndex) setMasterEntryShown(true);
    list->setCurrentIndex(challengeLevel_);
    loaded_ = true;
}

void ChallengeMode::unloadWindow(bool resetCube) {
    SettingsLines& lines = host_.settingsLines();
    lines.setLine(kChallengeLeft, numberText(pixelsToTwips(window_->pos().x())));
    lines.setLine(kChallengeTop, numberText(pixelsToTwips(window_->pos().y())));
    window_->hide();
    loaded_ = false;
    if (resetCube && !host_.closing()) host_.engine().Shokika();
}

void ChallengeMode::showLevel() { window_->lblLV()->setText(qs(challenge::levelReachedText(challengeLevel_))); }

void ChallengeMode::setMasterEntryShown(bool shown) {
    QComboBox* list = window_->combo1();
    const QSignalBlocker quiet(list);
    const bool present = list->count() > challenge::kMasterIndex;
    if (shown && !present) list->addItem(qs(challenge::kMasterEntry));
    if (!shown && present) list->removeItem(challenge::kMasterIndex);
}

void ChallengeMode::selectCurrentEntry() {
    const QSignalBlocker quiet(window_->combo1());
    window_->combo1()->setCurrentIndex(currentProblem_);
}

void ChallengeMode::request(int value) {
    if (!running_) return;
    host_.engine().flags.challengeRequest = value;
    host_.wait().notify();
}

void ChallengeMode::chooseProblem(int index) {
    if (!running_) return;
    if (index > challengeLevel_ || index < 0) {
        host_.showMessage(QStringLiteral("まだ選べないレベルです。"), kChallengeTitle, false);
        if (window_) selectCurrentEntry();  // the problem being played stays
        return;
    }
    currentProblem_ = index;
    request(1);
}

void ChallengeMode::clearLevel() {
    if (!running_) return;
    host_.showMessage(QStringLiteral("問題レベルを１問目に戻します。"), kChallengeTitle, true);
    if (host_.closing() || host_.dialogCancelled() || !running_) return;
    challengeLevel_ = 0;
    currentProblem_ = 0;
    if (window_) {
        window_->label7()->setText(levelWord(challengeLevel_));
        setMasterEntryShown(false);
    }
    request(1);
}

void ChallengeMode::quit() {
    if (running_) {
        // やめる and the close box alike: the loop ends, then the window unloads.
        host_.engine().flags.challengeActive = false;
        quitRequested_ = true;
        host_.wait().notify();
    } else if (window_ && loaded_) {
        // Closed after the challenge ended with Cancel: the cube goes back to
        // the solved state, unless another mode or a formula is using it by now.
        unloadWindow(!host_.modeRunning() && !host_.formulaWaiting());
    }
}

void ChallengeMode::appendChallengeMove(std::string_view token) {
    if (window_) window_->lblNyuryok()->setText(window_->lblNyuryok()->text() + qs(token));
    formulaEnd_.start(0);
}

void ChallengeMode::notifyAfterFormula() {
    // The limit is tested when the formula ends. While it still waits between
    // its moves (this runs inside such a wait), look again a move later.
    if (host_.formulaWaiting()) {
        formulaEnd_.start(std::max(1, host_.engine().turnDelayMs));
        return;
    }
    host_.wait().notify();
}

}  // namespace tavio::ui
