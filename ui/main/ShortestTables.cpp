#include "ui/main/ShortestTables.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <string>
#include <vector>

#include "solver/shortest/BuiltTables.h"
#include "ui/common/DataFiles.h"
#include "ui/common/QtText.h"
#include "ui/main/ModeHost.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

constexpr int kTablePollMs = 20;

}  // namespace

ShortestTables::~ShortestTables() {
    // A build in memory is given up rather than waited for: the program ends at once.
    stop_ = true;
    if (pending_.valid()) pending_.wait();
}

Task<const shortest::TwoPhaseTables*> ShortestTables::get(ModeHost& host, std::function<bool()> giveUp) {
    if (tables_) co_return tables_.get();
    if (!pending_.valid()) {
        // Only the program's own folders: the tables steer the search.
        std::vector<std::string> paths;
        for (const QString& folder : programFolders())
            paths.push_back(QFile::encodeName(QDir(folder).filePath(qtText(shortest::kTablesFileName))).toStdString());
        pending_ = std::async(std::launch::async, [paths, stop = &stop_] {
            return shortest::TwoPhaseTables::loadOrBuild(paths, shortest::kBuiltTablesDigest, nullptr, stop);
        });
    }
    while (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (host.closing() || (giveUp && giveUp())) co_return nullptr;
        co_await host.wait().sleep(kTablePollMs);
    }
    tables_ = pending_.get();
    co_return tables_.get();
}

}  // namespace tavio::ui
