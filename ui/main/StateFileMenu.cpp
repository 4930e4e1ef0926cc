#include "ui/main/StateFileMenu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "model/StateFile.h"
#include "ui/common/StandardBoxes.h"
#include "ui/main/MainWindow.h"

namespace tavio::ui {

namespace {

const QString kStateConfirmTitle = QStringLiteral("確認");
const QString kStateProblemTitle = QStringLiteral("注意！");

QString problemMessage(StateFileProblem problem) {
    switch (problem) {
        case StateFileProblem::Short:
            return QStringLiteral("保存された状態のファイルが途中で終わっています。\n読み出しを中止しました。");
        case StateFileProblem::TooLong:
        case StateFileProblem::NotText:
        case StateFileProblem::NoColours:
            return QStringLiteral("保存された状態のファイルではありません。\n読み出しを中止しました。");
        case StateFileProblem::None: break;
    }
    return {};
}

}  // namespace

QString stateFilePath() { return QDir::current().absoluteFilePath(QString::fromLatin1(kStateFileName)); }

StateFileOutcome saveStateFile(MainWindow& main, const QString& path) {
    // Looked at before the write: only then does a failure leave a saved state behind.
    const bool earlierSave = QFileInfo(path).isFile();
    const std::string text = stateFileText(main.engine().cube);
    const auto length = static_cast<qint64>(text.size());
    QSaveFile file(path);
    // The explicit flush and the size check before commit: a write cut short
    // (a full disk) can otherwise pass unnoticed and the commit would put a
    // truncated file over the last good one.
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), length) == length && file.flush() &&
        file.size() == length && file.commit())
        return {true, {}};
    file.cancelWriting();
    QString message = QStringLiteral("状態を保存できませんでした。");
    if (earlierSave) message += QStringLiteral("\n前に保存した状態はそのまま残っています。");
    return {false, message};
}

StateFileOutcome loadStateFile(MainWindow& main, const QString& path) {
    QFile file(path);
    if (!file.exists()) return {false, QStringLiteral("保存された状態がありません。")};
    if (!file.open(QIODevice::ReadOnly)) return {false, QStringLiteral("保存された状態のファイルを開けません。")};
    // One byte more than a state file may have tells an overlong file apart.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxStateFileBytes) + 1);
    const StateFileLines read = splitStateFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (read.problem != StateFileProblem::None) return {false, problemMessage(read.problem)};
    main.Shokika2(stateFromLines(read.lines));
    return {true, {}};
}

void saveStateFromMenu(MainWindow& main) {
    if (!confirmOkCancel(&main, QStringLiteral("現在の状態を保存します。"), kStateConfirmTitle)) return;
    const StateFileOutcome outcome = saveStateFile(main, stateFilePath());
    if (!outcome.done) notifyOk(&main, outcome.message, kStateProblemTitle);
}

void loadStateFromMenu(MainWindow& main) {
    if (!confirmOkCancel(&main, QStringLiteral("保存された状態を呼び出します。"), kStateConfirmTitle)) return;
    const StateFileOutcome outcome = loadStateFile(main, stateFilePath());
    if (!outcome.done) notifyOk(&main, outcome.message, kStateProblemTitle);
}

}  // namespace tavio::ui
