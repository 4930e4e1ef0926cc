// The shortest solver's tables (some 100 MB), read once for the whole program
// on a thread of their own the first time a mode asks, then shared read-only
// by every mode that searches (the shortest solve, the random-state scramble,
// the practice timer's scrambles).
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "engine/Task.h"
#include "solver/shortest/TwoPhaseTables.h"

namespace tavio::ui {

class ModeHost;

class ShortestTables {
public:
    ShortestTables() = default;
    ShortestTables(const ShortestTables&) = delete;
    ShortestTables& operator=(const ShortestTables&) = delete;
    ~ShortestTables();  // the reading thread ends first, a build in memory given up

    // The tables; the awaiting run sleeps on the window's wait while the
    // thread reads them. Null when the program closes or `giveUp` says so
    // first (the reading goes on, for the next time).
    Task<const shortest::TwoPhaseTables*> get(ModeHost& host, std::function<bool()> giveUp = {});

private:
    std::atomic<bool> stop_{false};  // read by the reading thread
    std::future<std::unique_ptr<shortest::TwoPhaseTables>> pending_;
    std::unique_ptr<shortest::TwoPhaseTables> tables_;
};

}  // namespace tavio::ui
