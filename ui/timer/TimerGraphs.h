// "グラフ": the session drawn with Qt Charts, in a window of its own beside
// the timer. "タイムの推移": every time by its number with the ao5 and ao12
// of the runs ending there; "ヒストグラム": the times counted in bins of a
// round width (timer/Histogram). A DNF has no time: it is left out of both,
// and the caption says how many were.
#pragma once

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QLabel;
class QLineSeries;
class QTabWidget;
class QValueAxis;

namespace tavio::timer {
class SessionTimes;
}

namespace tavio::ui {

inline constexpr const char* kTimerGraphsTitle = QT_TRANSLATE_NOOP("tavio::ui::TimerGraphs", "グラフ");

class TimerGraphs : public QWidget {
    Q_OBJECT
public:
    explicit TimerGraphs(QWidget* parent = nullptr);

    // Everything drawn anew from the session's solves (none: empty graphs).
    void showTimes(const timer::SessionTimes* times);

private:
    QTabWidget* tabs_ = nullptr;
    QLabel* caption_ = nullptr;
    QChart* timesChart_ = nullptr;
    QLineSeries* times_ = nullptr;
    QLineSeries* ao5_ = nullptr;
    QLineSeries* ao12_ = nullptr;
    QValueAxis* solveAxis_ = nullptr;
    QValueAxis* secondsAxis_ = nullptr;
    QChart* histogramChart_ = nullptr;
    QBarSet* bins_ = nullptr;
    QBarCategoryAxis* binAxis_ = nullptr;
    QValueAxis* countAxis_ = nullptr;
};

}  // namespace tavio::ui
