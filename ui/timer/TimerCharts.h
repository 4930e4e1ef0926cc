// The two charts of the graphs window, drawn with Qt Charts in a module of
// their own (ui/timer/charts) that is opened when the graphs are first shown:
// the program starts, and mostly runs, without Qt Charts in its memory. The
// window works out what to draw (TimerGraphs); the module only draws it. This
// header is all the two share, so it holds nothing of Qt Charts.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <memory>

class QWidget;

namespace tavio::ui {

// The captions of both charts and the faces they are written in.
struct ChartTexts {
    QString timesTitle;      // the line chart's title
    QString timesName;       // the legend's name of the line of times
    QString solveAxis;       // the line chart's axes
    QString secondsAxis;
    QString histogramTitle;  // the histogram's title
    QString binsName;        // its bars' name
    QString binAxis;         // its axes
    QString countAxis;
    QFont titleFont;
    QFont axisTitleFont;
    QFont labelFont;
    QFont legendFont;
};

// One drawing of both charts: points in solves and seconds, the axes'
// ranges, the histogram's bins.
struct ChartLines {
    QList<QPointF> times;
    QList<QPointF> ao5;
    QList<QPointF> ao12;
    double lastSolve = 2;  // the solve axis runs from 1 to here
    double lowSeconds = 0;  // the seconds axis, before its round numbers
    double highSeconds = 60;
    QList<qreal> binCounts;
    QStringList binLabels;  // one for each count
    double countTop = 1;    // the count axis runs from 0 to here
};

// The charts the module made, in their two views.
class TimerCharts {
public:
    virtual ~TimerCharts() = default;
    // The views, owned by whoever they are added to ("chartTimes" and "chartHistogram").
    virtual QWidget* timesView() const = 0;
    virtual QWidget* histogramView() const = 0;
    virtual void draw(const ChartLines& lines) = 0;
};

// What the module gives: charts made on demand.
class TimerChartsMaker {
public:
    virtual ~TimerChartsMaker() = default;
    virtual std::unique_ptr<TimerCharts> makeCharts(const ChartTexts& texts) = 0;
};

}  // namespace tavio::ui

// A module built against another version of this header is refused by name.
#define TAVIO_TIMER_CHARTS_IID "io.github.tavio333.TimerChartsMaker/1"
Q_DECLARE_INTERFACE(tavio::ui::TimerChartsMaker, TAVIO_TIMER_CHARTS_IID)
