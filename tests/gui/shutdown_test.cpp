// Endings a desktop program meets every day: a logout's SIGTERM or SIGHUP, and
// a folder where the settings file cannot be replaced or not written at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/common/SettingsFile.h"
#include "main_test_clicks.h"
#include "gui_test_support.h"

namespace {

using tavio::ui::MainWindow;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the process has a handler of its own for `signal` yet (SigCgt in
// /proc), so a test never signals a program that is still starting up.
bool catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

struct SignalCase {
    const char* name;
    int signal;
};

TEST(ShutdownSignals, EndTheProgramAsItsCloseBoxDoesAndKeepTheSettings) {
    for (const SignalCase c : {SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGHUP", SIGHUP}, SignalCase{"SIGINT", SIGINT}}) {
        SCOPED_TRACE(c.name);
        ScopedWorkingDir dir;
        // The session's own choices, set in a file the program starts from.
        tavio::ui::SettingsLines lines = tavio::ui::defaultSettingsLines();
        lines.setLine(tavio::ui::kTurnDelay, " 300");
        lines.setLine(tavio::ui::kSolvingMethod, " 3");
        // Written with LF alone: the program writes CR LF, so the file seen
        // afterwards is the program's own.
        const QString ini = QDir(dir.path()).filePath(QStringLiteral("RCUBE.INI"));
        {
            QFile file(ini);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            for (int n = 1; n <= tavio::ui::kSettingsLineCount; ++n) file.write(QByteArray::fromStdString(lines.line(n)) + "\n");
        }

        QProcess program;
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVIO333_PATH), {});
        ASSERT_TRUE(program.waitForStarted(10'000));
        for (int i = 0; i < 400 && !catches(program.processId(), c.signal); ++i) QThread::msleep(25);
        ASSERT_TRUE(catches(program.processId(), c.signal));
        ::kill(static_cast<pid_t>(program.processId()), c.signal);
        ASSERT_TRUE(program.waitForFinished(20'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        const auto written = tavio::ui::readSettingsFile(ini);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->line(tavio::ui::kTurnDelay), " 300");
        EXPECT_EQ(written->line(tavio::ui::kSolvingMethod), " 3");
        EXPECT_EQ(readFile(ini).count("\r\n"), tavio::ui::kSettingsLineCount);
    }
}

// A folder in which no file can be made, even by root (whom permissions do
// not stop): the immutable attribute where the file system has it, else
// the write bits. Existing files in it can still be written.
class SealedFolder {
public:
    explicit SealedFolder(const QString& path) : path_(path) {
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            const int sealed = flags | FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &sealed) == 0;
        }
        if (!immutable_) QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~SealedFolder() {
        if (immutable_) {
            int flags = 0;
            ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (fd_ >= 0) ::close(fd_);
    }
    // False where this machine gives no way to seal a folder.
    bool sealed() const {
        QFile probe(QDir(path_).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

private:
    QString path_;
    int fd_ = -1;
    bool immutable_ = false;
};

TEST(SettingsInASealedFolder, AWritableFileIsWrittenInPlace) {
    ScopedWorkingDir dir;
    const QString ini = QDir(dir.path()).filePath(QStringLiteral("RCUBE.INI"));
    ASSERT_TRUE(tavio::ui::writeSettingsFile(ini, tavio::ui::defaultSettingsLines()));
    SealedFolder seal(dir.path());
    if (!seal.sealed()) GTEST_SKIP() << "no way to seal a folder here";
    {
        tavio::Engine engine;
        MainWindow window(engine);
        engine.turnDelayMs = 300;
        window.close();
        EXPECT_TRUE(window.lastSettingsWriteSucceeded());
    }
    const auto written = tavio::ui::readSettingsFile(ini);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->line(tavio::ui::kTurnDelay), " 300");
}

// The main window shown in a working folder where "RCUBE.INI" cannot be made.
struct WindowInASealedFolder {
    ScopedWorkingDir dir;
    SealedFolder seal{dir.path()};
    tavio::Engine engine;
    MainWindow window{engine};
};

TEST(SettingsInASealedFolder, NothingWrittenIsSaidOnceAtShutDown) {
    WindowInASealedFolder sealed;
    if (!sealed.seal.sealed()) GTEST_SKIP() << "no way to seal a folder here";
    MainWindow& window = sealed.window;
    window.show();
    QStringList shown;
    std::function<void()> answer = [&] {
        if (auto* dialog = qobject_cast<tavio::ui::MessageDialog*>(QApplication::activeModalWidget())) {
            shown << dialog->windowTitle() + QLatin1Char('|') +
                         dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            clickControl(dialog->okButton());
        } else {
            QTimer::singleShot(10, &window, answer);
        }
    };
    QTimer::singleShot(0, &window, answer);
    window.close();  // the shut-down goes on once the message is answered
    EXPECT_FALSE(window.lastSettingsWriteSucceeded());
    waitForRunsToEnd(window);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("注意！|設定を RCUBE.INI に保存できませんでした。")));
    EXPECT_TRUE(window.ended());
}

// The system asks the program to end (a logout) while that note waits for
// its OK: the note goes unanswered and the program ends at once.
TEST(SettingsInASealedFolder, ALogoutDoesNotWaitForTheNote) {
    WindowInASealedFolder sealed;
    if (!sealed.seal.sealed()) GTEST_SKIP() << "no way to seal a folder here";
    MainWindow& window = sealed.window;
    window.show();
    bool programEnded = false;
    QObject::connect(&window, &MainWindow::programEnded, [&] { programEnded = true; });
    window.close();
    auto* note = qobject_cast<tavio::ui::MessageDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(programEnded);
    window.endProgramBySignal();
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(window.runsUnderWay(), 0u);
}

}  // namespace
