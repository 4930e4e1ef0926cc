/*
 * Saves the cube to a state file in the current folder, reads it back, and wraps both in menu
 * commands that confirm first and report failures in a dialog. saveStateFile and loadStateFile
 * show nothing themselves: they return whether the work was done and, if not, the message to show.
 * The menu coroutines add the OK/Cancel question and the OK-only notice through the host's wait. A
 * load replaces the cube only when the file was read and split without a problem.
 */
#include "ui/main/StateFileMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "engine/Engine.h"
#include "engine/OwnFiles.h"
#include "model/StateFile.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/main/ModeHost.h"

namespace tavio::ui {

namespace {

QString stateProblemTitle() { return QCoreApplication::translate("StateFile", "注意！"); }

// Three problems share one message; None gives an empty string, which callers never reach since
// they look messages up only for real problems.
QString problemMessage(StateFileProblem problem) {
    switch (problem) {
        case StateFileProblem::Short:
            return QCoreApplication::translate("StateFile", "保存された状態のファイルが途中で終わっています。\n読み出しを中止しました。");
        case StateFileProblem::TooLong:
        case StateFileProblem::NotText:
        case StateFileProblem::NoColours:
            return QCoreApplication::translate("StateFile", "保存された状態のファイルではありません。\n読み出しを中止しました。");
        case StateFileProblem::None: break;
    }
    return {};
}

}  // namespace

// Resolved against the process's current folder at each call.
QString stateFilePath() { return QDir::current().absoluteFilePath(QString::fromLatin1(kStateFileName)); }

StateFileOutcome saveStateFile(ModeHost& host, const QString& path) {
    // Looked at before the write: only then does a failure leave a saved state behind.
    const QFileInfo before(path);
    // A symbolic link or a non-file counts as no earlier save, so the reassurance is added only
    // for a plain file that existed.
    const bool earlierSave = before.isFile() && !before.isSymLink();
    const std::string text = stateFileText(host.engine().cube);
    // A write cut short (a full disk) leaves the last good file: the new text
    // replaces it only once it is whole on disk.
    if (writeOwnFile(QFile::encodeName(path).toStdString(), text) == WriteStatus::Written) return {true, {}};
    // Reached for any status other than Written.
    QString message = QCoreApplication::translate("StateFile", "状態を保存できませんでした。");
    if (earlierSave) message += QCoreApplication::translate("StateFile", "\n前に保存した状態はそのまま残っています。");
    return {false, message};
}

StateFileOutcome loadStateFile(ModeHost& host, const QString& path) {
    // One byte more than a state file may have tells an overlong file apart.
    const ReadOutcome file = readRegularFile(QFile::encodeName(path).toStdString(), kMaxStateFileBytes + 1);
    switch (file.status) {
        case ReadStatus::Read: break;
        case ReadStatus::Missing: return {false, QCoreApplication::translate("StateFile", "保存された状態がありません。")};
        // Something that is not a regular file gets the same message as a file of the wrong form.
        case ReadStatus::NotRegular: return {false, problemMessage(StateFileProblem::NotText)};
        case ReadStatus::Unreadable: return {false, QCoreApplication::translate("StateFile", "保存された状態のファイルを開けません。")};
    }
    const StateFileLines read = splitStateFile(file.bytes);
    if (read.problem != StateFileProblem::None) return {false, problemMessage(read.problem)};
    // Reached only when the split found no problem.
    host.replaceCube(stateFromLines(read.lines));
    return {true, {}};
}

Task<> saveStateFromMenu(ModeHost& host) {
    const bool confirmed = co_await confirmOkCancel(host.wait(), &host.mainWidget(),
                                                    QCoreApplication::translate("StateFile", "現在の状態を保存します。"),
                                                    translatedText("StandardBoxes", kConfirmTitle));
    // Checked after the dialog, since the window may start closing while the question waits.
    if (!confirmed || host.closing()) co_return;
    const StateFileOutcome outcome = saveStateFile(host, stateFilePath());
    // A successful save shows nothing more.
    if (!outcome.done) co_await notifyOk(host.wait(), &host.mainWidget(), outcome.message, stateProblemTitle());
}

Task<> loadStateFromMenu(ModeHost& host) {
    // Nothing saved: that alone is said, rather than a load promised first.
    const QString path = stateFilePath();
    const QFileInfo saved(path);
    // exists() follows links, so a broken link reports false; isSymLink keeps it out of this
    // branch, and the load then reports why it cannot be read.
    if (!saved.exists() && !saved.isSymLink()) {
        co_await notifyOk(host.wait(), &host.mainWidget(), QCoreApplication::translate("StateFile", "保存された状態がありません。"),
                          stateProblemTitle());
        co_return;
    }
    const bool confirmed = co_await confirmOkCancel(host.wait(), &host.mainWidget(),
                                                    QCoreApplication::translate("StateFile", "保存された状態を呼び出します。"),
                                                    translatedText("StandardBoxes", kConfirmTitle));
    if (!confirmed || host.closing()) co_return;
    // The path computed before the question is used, so a change of current folder meanwhile does
    // not redirect the load.
    const StateFileOutcome outcome = loadStateFile(host, path);
    if (!outcome.done) co_await notifyOk(host.wait(), &host.mainWidget(), outcome.message, stateProblemTitle());
}

}  // namespace tavio::ui
