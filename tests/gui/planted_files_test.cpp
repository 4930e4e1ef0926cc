// The folder the program runs in may be one others can write to. Whatever they
// plant under the names of the program's files, the program writes nothing
// elsewhere, never blocks, and tells the user what it could not save.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dialog_answers.h"
#include "engine/Engine.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "ui/common/ShutdownSignals.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StateFileMenu.h"

namespace {

using tavio::ui::MainWindow;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Planting {
    const char* what;
    std::function<void(const QString& name, const QString& elsewhere)> plant;
};

const Planting kPlantings[] = {
    {"a link to a file elsewhere", [](const QString& n, const QString& e) { ASSERT_TRUE(QFile::link(e, n)); }},
    {"a link to a file elsewhere, by a relative path",
     [](const QString& n, const QString& e) { ASSERT_TRUE(QFile::link(QDir(QFileInfo(n).path()).relativeFilePath(e), n)); }},
    {"a FIFO", [](const QString& n, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(n).constData(), 0666), 0); }},
    {"a folder", [](const QString& n, const QString&) { ASSERT_TRUE(QDir().mkdir(n)); }},
};

// The three files the program writes, each written the way the program does.
struct WrittenFile {
    const char* name;
    // Writes it through the window; true when the program says it was saved.
    std::function<bool(MainWindow&, DialogAnswers&)> write;
};

const WrittenFile kWrittenFiles[] = {
    {"RCUBE.INI",
     [](MainWindow& window, DialogAnswers&) {
         window.close();
         return window.lastSettingsWriteSucceeded();
     }},
    {"TAVIO60_save.tmp",
     [](MainWindow& window, DialogAnswers&) {
         return tavio::ui::saveStateFile(window, tavio::ui::stateFilePath()).done;
     }},
    {"TAVIO_keys.ini",
     [](MainWindow& window, DialogAnswers& answers) {
         tavio::ui::InputSettings settings;
         settings.notation = tavio::ui::FormulaNotation::Common;
         const std::size_t before = answers.shown.size();
         window.setInputSettings(settings);
         waitForRunsToEnd(window);  // the message, when there is one, is awaited by a run
         return answers.shown.size() == before;  // nothing said: saved
     }},
};

TEST(PlantedFiles, NothingIsWrittenThroughThemAndTheUserIsTold) {
    for (const WrittenFile& file : kWrittenFiles) {
        for (const Planting& p : kPlantings) {
            SCOPED_TRACE(std::string(file.name) + ", " + p.what);
            ScopedWorkingDir dir;
            QTemporaryDir other;
            const QString elsewhere = QDir(other.path()).filePath(QStringLiteral("precious.txt"));
            {
                QFile f(elsewhere);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("precious\n");
            }
            const QString name = QDir(dir.path()).filePath(QString::fromLatin1(file.name));
            p.plant(name, elsewhere);

            DialogAnswers answers;
            tavio::Engine engine;
            MainWindow window(engine);  // reads all three at start: nothing blocks
            window.show();
            EXPECT_FALSE(file.write(window, answers));
            EXPECT_EQ(readAll(elsewhere), QByteArray("precious\n"));
            const QFileInfo after(name);
            EXPECT_FALSE(after.isFile() && !after.isSymLink()) << "the planted thing was not replaced by a file";
            window.close();
        }
    }
}

TEST(PlantedFiles, AFifoUnderTheStateFileIsRefusedAsADamagedFile) {
    ScopedWorkingDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(tavio::ui::stateFilePath()).constData(), 0666), 0);
    tavio::Engine engine;
    MainWindow window(engine);
    const tavio::CubeState before = engine.cube;
    const auto outcome = tavio::ui::loadStateFile(window, tavio::ui::stateFilePath());
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("保存された状態のファイルではありません。")));
    EXPECT_TRUE(engine.cube == before);
}

// A second SIGTERM ends a program whose event loop does not come round (here
// a child that only waits for signals), as a user pressing Ctrl+C twice expects.
TEST(PlantedFiles, ASecondSignalEndsTheProgramAtOnce) {
    tavio::ui::ShutdownSignals handlers;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (;;) ::pause();  // never returns to any event loop
    }
    auto exited = [child](int* status, int tries) {
        for (int i = 0; i < tries; ++i) {
            if (::waitpid(child, status, WNOHANG) == child) return true;
            ::usleep(25'000);
        }
        return false;
    };
    int status = 0;
    ::kill(child, SIGTERM);
    EXPECT_FALSE(exited(&status, 20)) << "the first signal only asks for an orderly end";
    ::kill(child, SIGTERM);
    ASSERT_TRUE(exited(&status, 400));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

}  // namespace
