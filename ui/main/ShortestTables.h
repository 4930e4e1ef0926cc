// The shortest solver's tables (some 100 MB), read once for the whole program
// on a thread of their own the first time a mode asks, then shared read-only
// by every mode that searches (the shortest solve, the random-state scramble,
// the practice timer's scrambles).
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "solver/shortest/TwoPhaseTables.h"

namespace tavio::ui {

class ModeHost;

class ShortestTables {
public:
    ShortestTables() = default;
    ShortestTables(const ShortestTables&) = delete;
    ShortestTables& operator=(const ShortestTables&) = delete;
    ~ShortestTables();  // the reading thread ends first

    // The tables, waiting in the window's event loop while the thread reads
    // them; null when the program closes or `giveUp` says so first (the
    // reading goes on, for the next time).
    const shortest::TwoPhaseTables* get(ModeHost& host, const std::function<bool()>& giveUp = {});

private:
    std::future<std::unique_ptr<shortest::TwoPhaseTables>> pending_;
    std::unique_ptr<shortest::TwoPhaseTables> tables_;
};

}  // namespace tavio::ui
