// The graphs window's charts on Qt Charts: a module of its own, so that only
// a program that shows the graphs maps Qt Charts (ui/timer/TimerCharts.h).
// It links Qt and nothing of the program: the texts, faces and points come
// from the window.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include "ui/timer/TimerCharts.h"

namespace tavio::ui {

namespace {

// A line of one colour and width, named for the legend.
QLineSeries* lineSeries(const QString& name, const char* objectName, const QColor& colour, double width,
                        QObject* parent) {
    // Parented to the chart it will be drawn in, so the series is deleted along with that chart.
    auto* series = new QLineSeries(parent);
    series->setName(name);
    series->setObjectName(QString::fromLatin1(objectName));
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    return series;
}

// A chart with its title, its legend below.
QChart* titledChart(const QString& title, const ChartTexts& texts) {
    // The chart has no parent here; it is handed to a QChartView further down, which takes
    // ownership of it.
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(texts.titleFont);
    chart->legend()->setFont(texts.legendFont);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Serves both QValueAxis and QBarCategoryAxis, since it only sets title and label fonts, which
// every axis type has.
template <class Axis>
Axis* titledAxis(const QString& title, const ChartTexts& texts) {
    auto* axis = new Axis;
    axis->setTitleText(title);
    axis->setTitleFont(texts.axisTitleFont);
    axis->setLabelsFont(texts.labelFont);
    return axis;
}

// The format is printf-style: "%d" labels whole numbers (solve numbers, counts) and "%.1f" labels
// seconds to one decimal.
QValueAxis* valueAxis(const QString& title, const char* format, const ChartTexts& texts) {
    auto* axis = titledAxis<QValueAxis>(title, texts);
    axis->setLabelFormat(QString::fromLatin1(format));
    return axis;
}

class QtTimerCharts final : public TimerCharts {
public:
    // Order matters: each axis and each series is added to its chart before the series is attached
    // to that axis.
    explicit QtTimerCharts(const ChartTexts& texts) {
        timesChart_ = titledChart(texts.timesTitle, texts);
        // The object names let each series be looked up by name with findChild.
        times_ = lineSeries(texts.timesName, "seriesTimes", QColor(0x90, 0x90, 0x90), 1.0, timesChart_);
        ao5_ = lineSeries(QStringLiteral("ao5"), "seriesAo5", QColor(0x1f, 0x5f, 0xd0), 2.0, timesChart_);
        ao12_ = lineSeries(QStringLiteral("ao12"), "seriesAo12", QColor(0xd0, 0x30, 0x20), 2.0, timesChart_);
        solveAxis_ = valueAxis(texts.solveAxis, "%d", texts);
        secondsAxis_ = valueAxis(texts.secondsAxis, "%.1f", texts);
        timesChart_->addAxis(solveAxis_, Qt::AlignBottom);
        timesChart_->addAxis(secondsAxis_, Qt::AlignLeft);
        // All three lines share the same two axes, so the single times and both averages are drawn
        // to one scale.
        for (QLineSeries* series : {times_, ao5_, ao12_}) {
            timesChart_->addSeries(series);
            series->attachAxis(solveAxis_);
            series->attachAxis(secondsAxis_);
        }

        histogramChart_ = titledChart(texts.histogramTitle, texts);
        bins_ = new QBarSet(texts.binsName, histogramChart_);
        bins_->setObjectName(QStringLiteral("setHistogram"));
        bins_->setColor(QColor(0x1f, 0x5f, 0xd0));
        auto* bars = new QBarSeries(histogramChart_);
        // Bars take 0.9 of their category's width, leaving a small gap between neighbouring bins.
        bars->setBarWidth(0.9);
        bars->append(bins_);
        histogramChart_->addSeries(bars);
        binAxis_ = titledAxis<QBarCategoryAxis>(texts.binAxis, texts);
        countAxis_ = valueAxis(texts.countAxis, "%d", texts);
        histogramChart_->addAxis(binAxis_, Qt::AlignBottom);
        histogramChart_->addAxis(countAxis_, Qt::AlignLeft);
        bars->attachAxis(binAxis_);
        bars->attachAxis(countAxis_);
        // The histogram has a single bar set, so its legend is hidden.
        histogramChart_->legend()->hide();

        timesView_ = new QChartView(timesChart_);
        timesView_->setObjectName(QStringLiteral("chartTimes"));
        // Only the line chart is antialiased.
        timesView_->setRenderHint(QPainter::Antialiasing);
        histogramView_ = new QChartView(histogramChart_);
        histogramView_->setObjectName(QStringLiteral("chartHistogram"));
    }

    QWidget* timesView() const override { return timesView_; }
    QWidget* histogramView() const override { return histogramView_; }

    // Each call replaces all the data rather than appending to it, so drawing the same lines twice
    // gives the same picture.
    void draw(const ChartLines& lines) override {
        times_->replace(lines.times);
        ao5_->replace(lines.ao5);
        ao12_->replace(lines.ao12);
        solveAxis_->setRange(1, lines.lastSolve);
        secondsAxis_->setRange(lines.lowSeconds, lines.highSeconds);
        // Moves the range ends out to round values so that the ticks fall on even steps; the range
        // shown can therefore be wider than lowSeconds to highSeconds.
        secondsAxis_->applyNiceNumbers();

        // Empties the set first, otherwise the new counts would be added after the old ones.
        bins_->remove(0, bins_->count());
        bins_->append(lines.binCounts);
        // The categories are replaced along with the counts, so label i stays under bar i.
        binAxis_->clear();
        binAxis_->append(lines.binLabels);
        // Counts start at zero, so bar heights can be compared directly.
        countAxis_->setRange(0, lines.countTop);
        countAxis_->applyNiceNumbers();
    }

private:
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
    QChartView* timesView_ = nullptr;
    QChartView* histogramView_ = nullptr;
};

}  // namespace

// The module's one object, which Qt's plugin loader makes.
class TimerChartsModule final : public QObject, public TimerChartsMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVIO_TIMER_CHARTS_IID)
    Q_INTERFACES(tavio::ui::TimerChartsMaker)
public:
    // Each call builds a separate pair of charts with their own views, owned by the caller through
    // the returned pointer.
    std::unique_ptr<TimerCharts> makeCharts(const ChartTexts& texts) override {
        return std::make_unique<QtTimerCharts>(texts);
    }
};

}  // namespace tavio::ui

#include "TimerChartsModule.moc"
