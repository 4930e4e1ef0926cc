// "グラフ": the session drawn in two charts, in a window of its own beside
// the timer. "タイムの推移": every time by its number with the ao5 and ao12
// of the runs ending there; "ヒストグラム": the times counted in bins of a
// round width (timer/Histogram). A DNF has no time: it is left out of both,
// and the caption says how many were. The charts are Qt Charts, in a module
// opened when the first graphs window is made (TimerCharts.h); without the
// module the window says so in its caption.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QTabWidget;

namespace tavio::timer {
class SessionTimes;
}

namespace tavio::ui {

class TimerCharts;

inline constexpr const char* kTimerGraphsTitle = QT_TRANSLATE_NOOP("tavio::ui::TimerGraphs", "グラフ");

// Where the charts module is looked for: `folder` first, then beside the
// executable (a build folder), then the installed module folder
// (PREFIX/lib/tavio333). Programs that do not run from the build folder
// itself (the tests) name it here.
void lookForTimerChartsIn(const QString& folder);

class TimerGraphs : public QWidget {
    Q_OBJECT
public:
    explicit TimerGraphs(QWidget* parent = nullptr);
    ~TimerGraphs() override;

    // Everything drawn anew from the session's solves (none: empty graphs).
    void showTimes(const timer::SessionTimes* times);

private:
    QTabWidget* tabs_ = nullptr;
    QLabel* caption_ = nullptr;
    std::unique_ptr<TimerCharts> charts_;
    QString chartsFailure_;  // why there are no charts, when there are none
};

}  // namespace tavio::ui
