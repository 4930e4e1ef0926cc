#include "ui/timer/TimerGraphs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "timer/Histogram.h"
#include "timer/SessionTimes.h"
#include "timer/Statistics.h"
#include "ui/common/Fonts.h"
#include "ui/common/QtText.h"

namespace tavio::ui {

namespace {

constexpr double kWindowPoints = 10;

std::size_t kindIndex(std::string_view name) {
    for (std::size_t k = 0; k < timer::kRollingKinds.size(); ++k)
        if (timer::kRollingKinds[k].name == name) return k;
    return 0;
}

double secondsOf(timer::Result r) { return static_cast<double>(r) / 1000.0; }

// More points than a line has pixels only slow the drawing: past this, a line
// is drawn through the fastest and slowest point of each stretch of solves,
// in their order, which keeps its outline.
constexpr qsizetype kMaxLinePoints = 2400;

QList<QPointF> thinned(const QList<QPointF>& points) {
    if (points.size() <= kMaxLinePoints) return points;
    const qsizetype stretch = (points.size() + kMaxLinePoints / 2 - 1) / (kMaxLinePoints / 2);
    QList<QPointF> out;
    out.reserve(kMaxLinePoints + 2);
    for (qsizetype from = 0; from < points.size(); from += stretch) {
        const qsizetype to = std::min(points.size(), from + stretch);
        qsizetype low = from, high = from;
        for (qsizetype i = from + 1; i < to; ++i) {
            if (points[i].y() < points[low].y()) low = i;
            if (points[i].y() > points[high].y()) high = i;
        }
        out.append(points[std::min(low, high)]);
        if (low != high) out.append(points[std::max(low, high)]);
    }
    return out;
}

// A line of one colour and width, named for the legend.
QLineSeries* lineSeries(const QString& name, const char* objectName, const QColor& colour, double width,
                        QObject* parent) {
    auto* series = new QLineSeries(parent);
    series->setName(name);
    series->setObjectName(QString::fromLatin1(objectName));
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    return series;
}

// A chart in the window's Gothic face, its legend below.
QChart* gothicChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(gothicFont(kWindowPoints + 1, true));
    chart->legend()->setFont(gothicFont(kWindowPoints));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QValueAxis* valueAxis(const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(gothicFont(kWindowPoints));
    axis->setLabelsFont(gothicFont(kWindowPoints - 1));
    axis->setLabelFormat(QString::fromLatin1(format));
    return axis;
}

// A bin's start in seconds, with as many decimals as its width needs.
QString binLabel(std::int64_t ms, std::int64_t widthMs) {
    const int decimals = widthMs % 1000 == 0 ? 0 : widthMs % 100 == 0 ? 1 : 2;
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', decimals);
}

}  // namespace

TimerGraphs::TimerGraphs(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmTimerGraphs"));
    setWindowTitle(translatedText("tavio::ui::TimerGraphs", kTimerGraphsTitle));
    setFont(gothicFont(kWindowPoints));

    timesChart_ = gothicChart(tr("タイムの推移"));
    times_ = lineSeries(tr("タイム"), "seriesTimes", QColor(0x90, 0x90, 0x90), 1.0, timesChart_);
    ao5_ = lineSeries(QStringLiteral("ao5"), "seriesAo5", QColor(0x1f, 0x5f, 0xd0), 2.0, timesChart_);
    ao12_ = lineSeries(QStringLiteral("ao12"), "seriesAo12", QColor(0xd0, 0x30, 0x20), 2.0, timesChart_);
    solveAxis_ = valueAxis(tr("ソルブ"), "%d");
    secondsAxis_ = valueAxis(tr("秒"), "%.1f");
    timesChart_->addAxis(solveAxis_, Qt::AlignBottom);
    timesChart_->addAxis(secondsAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {times_, ao5_, ao12_}) {
        timesChart_->addSeries(series);
        series->attachAxis(solveAxis_);
        series->attachAxis(secondsAxis_);
    }

    histogramChart_ = gothicChart(tr("ヒストグラム"));
    bins_ = new QBarSet(tr("ソルブ数"), histogramChart_);
    bins_->setObjectName(QStringLiteral("setHistogram"));
    bins_->setColor(QColor(0x1f, 0x5f, 0xd0));
    auto* bars = new QBarSeries(histogramChart_);
    bars->setBarWidth(0.9);
    bars->append(bins_);
    histogramChart_->addSeries(bars);
    binAxis_ = new QBarCategoryAxis;
    binAxis_->setTitleText(tr("秒（各区間の始まり）"));
    binAxis_->setTitleFont(gothicFont(kWindowPoints));
    binAxis_->setLabelsFont(gothicFont(kWindowPoints - 1));
    countAxis_ = valueAxis(tr("ソルブ数"), "%d");
    histogramChart_->addAxis(binAxis_, Qt::AlignBottom);
    histogramChart_->addAxis(countAxis_, Qt::AlignLeft);
    bars->attachAxis(binAxis_);
    bars->attachAxis(countAxis_);
    histogramChart_->legend()->hide();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabGraphs"));
    auto* timesView = new QChartView(timesChart_);
    timesView->setObjectName(QStringLiteral("chartTimes"));
    timesView->setRenderHint(QPainter::Antialiasing);
    auto* histogramView = new QChartView(histogramChart_);
    histogramView->setObjectName(QStringLiteral("chartHistogram"));
    tabs_->addTab(timesView, tr("タイムの推移"));
    tabs_->addTab(histogramView, tr("ヒストグラム"));

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("lblGraphCaption"));
    caption_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(caption_);
    resize(720, 480);
    showTimes(nullptr);
}

void TimerGraphs::showTimes(const timer::SessionTimes* session) {
    const std::vector<timer::Solve> none;
    const auto& solves = session ? session->solves() : none;

    // The times and the averages of the runs ending at each solve, DNFs left out.
    QList<QPointF> times, ao5, ao12;
    std::vector<timer::Result> results;
    results.reserve(solves.size());
    times.reserve(static_cast<qsizetype>(solves.size()));
    timer::Result slowest = 0;
    timer::Result fastest = timer::kDnf;
    const auto note = [&](timer::Result r) {
        slowest = std::max(slowest, r);
        fastest = std::min(fastest, r);
    };
    for (std::size_t i = 0; i < solves.size(); ++i) {
        const timer::Result r = timer::singleResult(solves[i]);
        results.push_back(r);
        if (r == timer::kDnf) continue;
        times.append(QPointF(static_cast<double>(i + 1), secondsOf(r)));
        note(r);
    }
    const auto averagesInto = [&](std::string_view kind, QList<QPointF>& points) {
        if (!session) return;
        const std::size_t k = kindIndex(kind);
        const auto& averages = session->runAverages(k);
        const auto size = static_cast<std::size_t>(timer::kRollingKinds[k].size);
        points.reserve(static_cast<qsizetype>(averages.size()));
        for (std::size_t start = 0; start < averages.size(); ++start) {
            if (averages[start] == timer::kDnf) continue;
            points.append(QPointF(static_cast<double>(start + size), secondsOf(averages[start])));
            note(averages[start]);
        }
    };
    averagesInto("ao5", ao5);
    averagesInto("ao12", ao12);
    const bool thinning = times.size() > kMaxLinePoints;
    times_->replace(thinned(times));
    ao5_->replace(thinned(ao5));
    ao12_->replace(thinned(ao12));
    solveAxis_->setRange(1, std::max<double>(2, static_cast<double>(solves.size())));
    if (fastest == timer::kDnf) {
        secondsAxis_->setRange(0, 60);
    } else {
        // Whole seconds around the times, with a little room.
        const double low = std::floor(secondsOf(fastest) * 0.95), high = std::ceil(secondsOf(slowest) * 1.05);
        secondsAxis_->setRange(low, std::max(high, low + 1));
    }
    secondsAxis_->applyNiceNumbers();

    const timer::Histogram histogram = timer::histogramOf(results);
    QList<qreal> counts;
    QStringList labels;
    std::int64_t most = 0;
    for (std::size_t i = 0; i < histogram.counts.size(); ++i) {
        counts.append(static_cast<qreal>(histogram.counts[i]));
        labels.append(binLabel(histogram.firstMs + static_cast<std::int64_t>(i) * histogram.binMs, histogram.binMs));
        most = std::max(most, histogram.counts[i]);
    }
    bins_->remove(0, bins_->count());
    bins_->append(counts);
    binAxis_->clear();
    binAxis_->append(labels);
    countAxis_->setRange(0, static_cast<double>(std::max<std::int64_t>(most, 1)) * 1.1);
    countAxis_->applyNiceNumbers();

    const std::int64_t dnfs = histogram.dnfs;
    QString caption = dnfs == 0 ? tr("DNF はタイムがないため、線にもヒストグラムにも入りません。")
                                : tr("DNF %1 回はタイムがないため、線にもヒストグラムにも入れていません"
                                     "（DNF を含む ao5・ao12 も同じです）。")
                                      .arg(dnfs);
    if (thinning)
        caption += tr("ソルブが多いので、線は %1 回ごとの最速と最遅を結んでいます。")
                       .arg((times.size() + kMaxLinePoints / 2 - 1) / (kMaxLinePoints / 2));
    caption_->setText(caption);
}

}  // namespace tavio::ui
