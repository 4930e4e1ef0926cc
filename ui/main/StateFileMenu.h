// "状態保存" and "読み出し" of the File menu: the one state file
// "TAVIO60_save.tmp" in the working folder.
#pragma once

#include <QString>

#include "engine/Task.h"

namespace tavio::ui {

class ModeHost;

// What became of a save or a load; the menu items show the message.
struct StateFileOutcome {
    bool done = false;
    QString message;  // empty when done
};

// Writes the cube through a temporary file renamed over the old one, so a
// failed write leaves the last saved state whole; the message says so only
// when there was one.
StateFileOutcome saveStateFile(ModeHost& host, const QString& path);
// Loads the cube from the file; a missing, short, overlong or binary file, or
// a text without a single colour in its sticker lines, changes nothing.
StateFileOutcome loadStateFile(ModeHost& host, const QString& path);

// The state file's place: the working folder.
QString stateFilePath();

// The menu items: confirmation, then the save or load, then a message when
// it failed; the window starts them as runs, which await the boxes.
Task<> saveStateFromMenu(ModeHost& host);
Task<> loadStateFromMenu(ModeHost& host);

}  // namespace tavio::ui
