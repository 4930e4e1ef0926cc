// Figures of the practice timer's window over a session of a hundred thousand
// solves: a solve ended with a key (kept in the database, listed, every figure
// on screen refreshed and painted), and the last solve's penalty changed.
#pragma once

#include <QString>

struct TimerWindowFigures {
    int solvesBefore = 0;
    double openMs = 0;          // the window opened on the session, shown
    double addSolveMaxMs = 0;   // the key that stops the timer to the window painted
    double addSolveMeanMs = 0;
    double addSolveCpuMaxMs = 0;  // the same in the thread's processor time, which a busy machine does not inflate
    double penaltyMaxMs = 0;    // the last solve's penalty changed, painted
    double addSolveGraphsOpenMs = 0;  // a solve ended with "グラフ" open beside, both painted (median)
};

TimerWindowFigures measureTimerWindow(int solves);

// The timer's window over a session of `solves`, with its graphs and the
// solves of the best ao5, saved as PNG files in `folder` (timer_window.png,
// timer_times.png, timer_histogram.png, timer_best_ao5.png), to look at.
bool saveTimerPictures(const QString& folder, int solves);
