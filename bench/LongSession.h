// Figures of a long manual session in the main window: one history line with
// its scroll when the list is already long, the memory a line keeps, and one
// undo when the record already holds a million moves.
#pragma once

struct LongSessionFigures {
    // The same line timed at 1,000 lines in the same run: the ratio of the
    // two is what a long list costs, whatever the machine's load.
    double historyLineMsAt1k = 0;
    double historyLineMsAt100k = 0;
    double historyBytesPerLine = 0;
    double undoMsAt1m = 0;
};

LongSessionFigures measureLongSession();
