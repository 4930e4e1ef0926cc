// Figures of a long manual session in the main window: one history line with
// its scroll when the list is already long, the memory a line keeps, and one
// undo when the record already holds a million moves.
#pragma once

struct LongSessionFigures {
    double historyLineMsAt100k = 0;
    double historyBytesPerLine = 0;
    double undoMsAt1m = 0;
};

LongSessionFigures measureLongSession();
