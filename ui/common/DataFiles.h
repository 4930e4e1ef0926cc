// Files the program reads at run time (the help text, the move pictures):
// first the folder it runs in, as it always has, then next to the executable
// (a build folder), then the installed data folder (PREFIX/share/tavio333).
#pragma once

#include <QString>
#include <QStringList>

namespace tavio::ui {

// The folders searched for a data file, in order.
QStringList dataFolders();

// The program's own folders only: next to the executable, then the installed
// data folder. Files that steer the program's work (the solver's tables) are
// looked up here and never in the folder it runs in.
QStringList programFolders();

// The path of the first existing file called `name` in those folders, or an
// empty string when none has it.
QString findDataFile(const QString& name);

}  // namespace tavio::ui
