/*
 * Builds the graphs window and fills its two charts from a session. The constructor asks
 * chartsMaker for the plugin module, searching the named folder and the program's folders; with a
 * module it makes both charts and adds their views as tabs, without one it hides the tabs and
 * keeps a failure text. showTimes turns the solves into ChartLines: one point per timed solve, ao5
 * and ao12 points from the session's run averages, the axis ranges and histogram bins. It then
 * draws them and writes a caption about DNFs and thinning.
 */
#include "ui/timer/TimerGraphs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QPluginLoader>
#include <QPointF>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "timer/Histogram.h"
#include "timer/SessionTimes.h"
#include "timer/Statistics.h"
#include "ui/common/Fonts.h"
#include "ui/common/QtText.h"
#include "ui/timer/TimerCharts.h"

namespace tavio::ui {

namespace {

constexpr double kWindowPoints = 10;

// An unknown name falls back to the first kind.
std::size_t kindIndex(std::string_view name) {
    for (std::size_t k = 0; k < timer::kRollingKinds.size(); ++k)
        if (timer::kRollingKinds[k].name == name) return k;
    return 0;
}

// A result of 12345 gives 12.345 seconds.
double secondsOf(timer::Result r) { return static_cast<double>(r) / 1000.0; }

// More points than a line has pixels only slow the drawing: past this, a line
// is drawn through the fastest and slowest point of each stretch of solves,
// in their order, which keeps its outline.
constexpr qsizetype kMaxLinePoints = 2400;

QList<QPointF> thinned(const QList<QPointF>& points) {
    if (points.size() <= kMaxLinePoints) return points;
    // A rounded-up division by 1200: 5000 points give stretches of 5, so 1000 stretches of at most
    // two points each, never more than 2400.
    const qsizetype stretch = (points.size() + kMaxLinePoints / 2 - 1) / (kMaxLinePoints / 2);
    QList<QPointF> out;
    out.reserve(kMaxLinePoints + 2);
    for (qsizetype from = 0; from < points.size(); from += stretch) {
        const qsizetype to = std::min(points.size(), from + stretch);
        // Ties keep the earliest point; a flat stretch adds a single point, and otherwise the
        // earlier of the two is appended first so the line stays in solve order.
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

// The folder a program names for the module (lookForTimerChartsIn), if any.
QString& namedChartsFolder() {
    static QString folder;
    return folder;
}

// Where the module is looked for, in order.
QStringList chartsFolders() {
    QStringList folders;
    // Searched first when set; without an application object only this folder is tried.
    if (!namedChartsFolder().isEmpty()) folders << namedChartsFolder();
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        folders << exeDir << QDir::cleanPath(exeDir + QStringLiteral("/" TAVIO_CHARTS_DIR_FROM_BIN));
    }
    return folders;
}

// The charts module's maker, opened at the first call and kept open; null
// when no folder holds a module that loads (the reasons go to the log).
TimerChartsMaker* chartsMaker() {
    // Only a loaded maker is kept; a failed search is repeated at every call.
    static TimerChartsMaker* maker = nullptr;
    if (maker) return maker;
    for (const QString& folder : chartsFolders()) {
        const QString path = QDir(folder).filePath(QStringLiteral(TAVIO_CHARTS_MODULE));
        // A missing file is skipped silently; only a file that exists but fails is logged.
        if (!QFileInfo::exists(path)) continue;
        QPluginLoader loader(path);
        // The cast succeeds only for a module built with the same interface id; the loader going
        // out of scope does not unload the plugin.
        maker = qobject_cast<TimerChartsMaker*>(loader.instance());
        if (maker) return maker;
        qWarning().noquote() << "tavio333: the charts module" << path << "does not load:" << loader.errorString();
    }
    return nullptr;
}

// A bin's start in seconds, with as many decimals as its width needs.
QString binLabel(std::int64_t ms, std::int64_t widthMs) {
    // A bin width of 500 ms gives one decimal, so a bin starting at 12500 ms reads "12.5"; 250 ms
    // gives "12.25".
    const int decimals = widthMs % 1000 == 0 ? 0 : widthMs % 100 == 0 ? 1 : 2;
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', decimals);
}

}  // namespace

// Takes effect only for searches after it; once a maker has loaded, no folder is searched again.
void lookForTimerChartsIn(const QString& folder) { namedChartsFolder() = folder; }

TimerGraphs::TimerGraphs(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmTimerGraphs"));
    setWindowTitle(translatedText("tavio::ui::TimerGraphs", kTimerGraphsTitle));
    setFont(gothicFont(kWindowPoints));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabGraphs"));
    if (TimerChartsMaker* maker = chartsMaker()) {
        const ChartTexts texts{
            .timesTitle = tr("タイムの推移"),
            .timesName = tr("タイム"),
            .solveAxis = tr("ソルブ"),
            .secondsAxis = tr("秒"),
            .histogramTitle = tr("ヒストグラム"),
            .binsName = tr("ソルブ数"),
            .binAxis = tr("秒（各区間の始まり）"),
            .countAxis = tr("ソルブ数"),
            .titleFont = gothicFont(kWindowPoints + 1, true),
            .axisTitleFont = gothicFont(kWindowPoints),
            .labelFont = gothicFont(kWindowPoints - 1),
            .legendFont = gothicFont(kWindowPoints),
        };
        // The tabs own the views; charts_ keeps the charts that draw into them.
        charts_ = maker->makeCharts(texts);
        tabs_->addTab(charts_->timesView(), tr("タイムの推移"));
        tabs_->addTab(charts_->histogramView(), tr("ヒストグラム"));
    } else {
        tabs_->hide();
        chartsFailure_ = tr("グラフを描く部品 %1 が見つからないか読み込めないため、グラフを表示できません。")
                             .arg(QStringLiteral(TAVIO_CHARTS_MODULE));
    }

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("lblGraphCaption"));
    caption_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(caption_);
    resize(720, 480);
    // Draws empty charts, or shows the failure text, before any session is given.
    showTimes(nullptr);
}

TimerGraphs::~TimerGraphs() = default;

void TimerGraphs::showTimes(const timer::SessionTimes* session) {
    // Without the module every call just shows the failure text.
    if (!charts_) {
        caption_->setText(chartsFailure_);
        return;
    }
    // An empty list lets a null session take the same path as an empty one.
    const std::vector<timer::Solve> none;
    const auto& solves = session ? session->solves() : none;

    // The times and the averages of the runs ending at each solve, DNFs left out.
    QList<QPointF> times, ao5, ao12;
    std::vector<timer::Result> results;
    results.reserve(solves.size());
    times.reserve(static_cast<qsizetype>(solves.size()));
    timer::Result slowest = 0;
    // Stays kDnf when nothing was noted, which the axis range checks below.
    timer::Result fastest = timer::kDnf;
    const auto note = [&](timer::Result r) {
        slowest = std::max(slowest, r);
        fastest = std::min(fastest, r);
    };
    for (std::size_t i = 0; i < solves.size(); ++i) {
        // DNFs go into results too, since the histogram counts them apart from its bins.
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
            // An average of solves start+1 to start+size is drawn at its last solve: the ao5 with
            // start 0 sits at solve 5.
            points.append(QPointF(static_cast<double>(start + size), secondsOf(averages[start])));
            // Averages widen the seconds axis as well, so no point falls outside it.
            note(averages[start]);
        }
    };
    averagesInto("ao5", ao5);
    averagesInto("ao12", ao12);
    // Judged by the times line alone, and the caption reports that line's stretch.
    const bool thinning = times.size() > kMaxLinePoints;
    ChartLines lines;
    lines.times = thinned(times);
    lines.ao5 = thinned(ao5);
    lines.ao12 = thinned(ao12);
    // At least 2, so a session of zero or one solve still gives the axis a width.
    lines.lastSolve = std::max<double>(2, static_cast<double>(solves.size()));
    if (fastest == timer::kDnf) {
        lines.lowSeconds = 0;
        lines.highSeconds = 60;
    } else {
        // Whole seconds around the times, with a little room.
        lines.lowSeconds = std::floor(secondsOf(fastest) * 0.95);
        lines.highSeconds = std::max(std::ceil(secondsOf(slowest) * 1.05), lines.lowSeconds + 1);
    }

    const timer::Histogram histogram = timer::histogramOf(results);
    std::int64_t most = 0;
    for (std::size_t i = 0; i < histogram.counts.size(); ++i) {
        lines.binCounts.append(static_cast<qreal>(histogram.counts[i]));
        lines.binLabels.append(
            binLabel(histogram.firstMs + static_cast<std::int64_t>(i) * histogram.binMs, histogram.binMs));
        most = std::max(most, histogram.counts[i]);
    }
    // The tallest bar gets a tenth of headroom: a most of 20 gives 22, and an empty histogram
    // gives 1.1.
    lines.countTop = static_cast<double>(std::max<std::int64_t>(most, 1)) * 1.1;
    charts_->draw(lines);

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
