#include "ui/challenge/ChallengeMode.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "challenge/ChallengeRun.h"
#include "challenge/Levels.h"
#include "engine/Engine.h"
#include "text/Text.h"
#include "ui/challenge/ChallengeTexts.h"
#include "ui/challenge/Puzzlefm.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/common/WindowPlaces.h"
#include "ui/common/SettingsFile.h"
#include "ui/common/Twips.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString challengeTitle() { return translatedText("StandardBoxes", kConfirmTitle); }

QString levelWord(int level) { return QStringLiteral("kyu=") + qs(numberText(level)); }

}  // namespace

void setUpChallengeMode(ModeSetup& setup) {
    auto* mode = new ChallengeMode(setup.host(), &setup.host().mainWidget());
    QObject::connect(&setup.menuItem("mnuPuzzle"), &QAction::triggered, mode, &ChallengeMode::start);
    setup.writeAtShutDown([mode](SettingsLines& lines) { lines.setLine(kChallengeLevel, numberText(mode->level())); });
}

ChallengeMode::ChallengeMode(ModeHost& host, QObject* parent)
    : QObject(parent),
      host_(host),
      challengeLevel_(interpretSettings(host.settingsLines()).challengeLevel),
      counter_(host.engine()) {
    counter_.moveCounted = [this](std::string_view token) { appendCountedMove(token); };
}

ChallengeMode::~ChallengeMode() { delete window_; }

void ChallengeMode::start() {
    if (!canStart()) return;
    host_.start(confirmThenRun());
}

Task<> ChallengeMode::confirmThenRun() {
    co_await host_.showMessage(tr("チャレンジモードを開始します。よろしいですか？"), challengeTitle(), true);
    if (!host_.dialogCancelled() && !host_.closing()) co_await run(std::nullopt);
    counter_.active = false;
}

bool ChallengeMode::canStart() const {
    return !running_ && host_.canStartMode();
}

Task<> ChallengeMode::run(std::optional<int> chosenProblem) {
    Engine& engine = host_.engine();
    // The caption the mode gives back when it ends, whatever showed before.
    host_.setModeCaption(translatedText("core", kManualMode));
    {
        ModeSession session(host_, kChallengeLocks);
        running_ = true;
        quitRequested_ = false;
        counter_.active = true;
        engine.flags.timerRunning = true;
        engine.flags.moveCount = 0;
        // Moves are counted, time is not: a running stopwatch stops showing seconds.
        host_.stopClock(QString());
        host_.clearTimeAndCount();
        session.setCaption(translatedText("core", kChallengeCaption));
        co_await runChallengeMode(chosenProblem);
        running_ = false;
        // Moves are counted only while the mode runs; the stopwatch is
        // left stopped, as it was when the mode took it.
        engine.flags.timerRunning = false;
        if (window_ && !host_.closing()) {
            if (quitRequested_)
                unloadWindow(true);
            else
                enableControls();  // ended by Cancel: the last problem stays in view
        }
        if (!host_.closing()) host_.clearTimeAndCount();
    }
    counter_.active = false;
}

Task<> ChallengeMode::runChallengeMode(std::optional<int> chosenProblem) {
    Engine& engine = host_.engine();
    counter_.active = true;
    challengeLevel_ = challenge::clampLevel(challengeLevel_);
    currentProblem_ = chosenProblem.value_or(challengeLevel_);
    while (!host_.closing()) {
        co_await poseProblem();
        if (host_.closing() || quitRequested_) co_return;
        // Sleeps until a button, the list, the menu item or the limit asks for
        // something. What is asked is done once the user's input has ended: the
        // limit is tested when a formula ends, never inside it, and the moves
        // held behind that formula are made (and counted) first.
        waitingForUser_ = true;
        const bool asked = co_await host_.wait().until([this] {
            return quitRequested_ || (counter_.request != challenge::ChallengeRequest::None && host_.inputIdle());
        });
        waitingForUser_ = false;
        if (!asked || quitRequested_ || host_.closing()) co_return;
        if (counter_.request == challenge::ChallengeRequest::Judge && currentProblem_ < challenge::kMasterIndex) {
            if (challenge::judgeAttempt(currentProblem_ + 1, engine.cube, counter_.moveCount)) {
                ++currentProblem_;
                challengeLevel_ = std::max(challengeLevel_, currentProblem_);
                window_->levelWordLabel()->setText(levelWord(challengeLevel_));
                co_await host_.showMessage(tr("正解です。次へ進みます。 "), challengeTitle(), false);
            } else {
                co_await host_.showMessage(tr("残念です。もう一度挑戦してください。 "), challengeTitle(), true);
                if (host_.closing() || host_.dialogCancelled()) co_return;
            }
        }
        // Restart: the current problem (the chosen one, or the same) again.
    }
}

Task<> ChallengeMode::poseProblem() {
    Engine& engine = host_.engine();
    engine.Shokika();
    const bool problemLeft = currentProblem_ < challenge::kMasterIndex;
    if (!window_) {
        window_ = new Puzzlefm(&host_.mainWidget());
        connect(window_, &Puzzlefm::judgeClicked, this, [this] { request(challenge::ChallengeRequest::Judge); });
        connect(window_, &Puzzlefm::retryClicked, this, [this] { request(challenge::ChallengeRequest::Restart); });
        connect(window_, &Puzzlefm::quitClicked, this, &ChallengeMode::quit);
        connect(window_, &Puzzlefm::closeBoxClicked, this, &ChallengeMode::quit);
        connect(window_, &Puzzlefm::problemChosen, this, &ChallengeMode::chooseProblem);
        connect(window_, &Puzzlefm::clearLevelClicked, this, &ChallengeMode::clearLevel);
    }
    if (!loaded_) loadWindow();

    // Every caption is written before the window shows, so the design's
    // placeholders never show, not even behind the message at the master level.
    if (problemLeft) {
        challenge::loadProblem(currentProblem_ + 1, problem_, counter_);
        window_->levelNameLabel()->setText(translatedText("core", challenge::levelName(currentProblem_)));
        window_->problemNumberLabel()->setText(problemNumberText(currentProblem_));
        window_->setProblemText(translatedText("core", problem_.problemText));
        window_->limitLabel()->setText(qs(numberText(counter_.moveLimit)));
    } else {
        // No problem is posed: nothing to count, judge or restart until the
        // user chooses one in the list.
        window_->levelNameLabel()->setText(translatedText("core", challenge::kMasterEntry));
        window_->problemNumberLabel()->clear();
        window_->setProblemText(QString());
        window_->limitLabel()->clear();
        setMasterEntryShown(true);
        // The solved cube stands in for a set-up: the last problem's moves are
        // out of undo's reach as well.
        engine.flags.undo.clear();
    }
    window_->countedMovesLabel()->clear();
    selectCurrentEntry();
    showLevel();
    counter_.active = problemLeft;
    enableControls();
    window_->show();

    if (problemLeft) {
        co_await challenge::poseSetup(engine, problem_.problemSetup);
    } else {
        co_await host_.showMessage(tr("これ以上問題がありません。 \r\nキューブマスターです。"), challengeTitle(), false);
        if (host_.closing()) co_return;
    }
    challenge::startCounting(counter_);
}

void ChallengeMode::enableControls() {
    // Judging and starting again need a posed problem, clearing the level a
    // running mode; the list and やめる always answer, also after the mode
    // ended with the last problem in view.
    const bool posed = running_ && currentProblem_ < challenge::kMasterIndex;
    window_->judgeButton()->setEnabled(posed);
    window_->retryButton()->setEnabled(posed);
    window_->clearLevelItem()->setEnabled(running_);
    window_->problemList()->setEnabled(true);
    window_->quitButton()->setEnabled(true);
}

void ChallengeMode::loadWindow() {
    const SettingsLines& lines = host_.settingsLines();
    window_->move(modeWindowPlace(lines, kChallengeLeft, kChallengeTop, window_->size(), &host_.mainWidget()));
    QComboBox* list = window_->problemList();
    const QSignalBlocker quiet(list);
    list->clear();
    for (int index = 0; index < challenge::kProblemCount; ++index) list->addItem(problemListEntry(index));
    if (challengeLevel_ >= 20)
        window_->levelNameLabel()->setText(tr("上級"));
    else if (challengeLevel_ >= 10)
        window_->levelNameLabel()->setText(tr("中級"));
    window_->levelWordLabel()->setText(levelWord(challengeLevel_));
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
    if (resetCube && !host_.closing()) {
        // The solved cube starts afresh: the last problem's moves are not
        // there to be undone on it.
        host_.engine().Shokika();
        host_.engine().flags.undo.clear();
    }
}

void ChallengeMode::showLevel() { window_->levelReachedLabel()->setText(levelReachedCaption(challengeLevel_)); }

void ChallengeMode::setMasterEntryShown(bool shown) {
    QComboBox* list = window_->problemList();
    const QSignalBlocker quiet(list);
    const bool present = list->count() > challenge::kMasterIndex;
    if (shown && !present) list->addItem(translatedText("core", challenge::kMasterEntry));
    if (!shown && present) list->removeItem(challenge::kMasterIndex);
}

void ChallengeMode::selectCurrentEntry() {
    const QSignalBlocker quiet(window_->problemList());
    window_->problemList()->setCurrentIndex(currentProblem_);
}

void ChallengeMode::request(challenge::ChallengeRequest what) {
    if (!running_) return;
    counter_.request = what;
    host_.wait().notify();
}

void ChallengeMode::chooseProblem(int index) {
    if (!window_) return;
    if (index > challengeLevel_ || index < 0) {
        host_.start(refuseProblem());
        return;
    }
    if (running_) {
        currentProblem_ = index;
        request(challenge::ChallengeRequest::Restart);
        return;
    }
    // The mode ended with its last problem in view: the chosen problem starts
    // it again there, unless something else has the cube by now.
    if (!loaded_ || !canStart()) {
        selectCurrentEntry();
        return;
    }
    host_.start(run(index));
}

Task<> ChallengeMode::refuseProblem() {
    co_await host_.showMessage(tr("まだ選べないレベルです。"), challengeTitle(), false);
    if (window_) selectCurrentEntry();  // the problem being played stays
}

void ChallengeMode::clearLevel() {
    if (!running_) return;
    host_.start(clearLevelIfConfirmed());
}

Task<> ChallengeMode::clearLevelIfConfirmed() {
    co_await host_.showMessage(tr("問題レベルを１問目に戻します。"), challengeTitle(), true);
    if (host_.closing() || host_.dialogCancelled() || !running_) co_return;
    challengeLevel_ = 0;
    currentProblem_ = 0;
    if (window_) {
        window_->levelWordLabel()->setText(levelWord(challengeLevel_));
        setMasterEntryShown(false);
    }
    request(challenge::ChallengeRequest::Restart);
}

void ChallengeMode::quit() {
    if (running_) {
        // やめる and the close box alike: the loop ends, then the window unloads.
        counter_.active = false;
        quitRequested_ = true;
        host_.wait().notify();
    } else if (window_ && loaded_) {
        // Closed after the challenge ended with Cancel: the cube goes back to
        // the solved state, unless another mode or a formula is using it by now.
        unloadWindow(host_.canStartMode());
    }
}

void ChallengeMode::appendCountedMove(std::string_view token) {
    if (window_) window_->countedMovesLabel()->setText(window_->countedMovesLabel()->text() + qs(token));
}

}  // namespace tavio::ui
