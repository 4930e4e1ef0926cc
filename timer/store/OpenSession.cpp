/*
 * Opens a session only when the database lists it and its solve numbers can be read, then keeps
 * those numbers in a SessionTimes. Every change is asked of the database first, and the solves
 * here change only when it succeeds. A failure leaves them as they were, and the database's error
 * says why. Indexes count positions in times().solves().
 */
#include "timer/store/OpenSession.h"

namespace tavio::timer {
namespace {

// What an open session keeps of a solve, as the database reads it back.
Solve numbersOf(const Solve& solve) {
    // Only the fields that open reads back via solveTimesOf are kept, so an added solve looks the
    // same as one read on opening.
    Solve kept;
    kept.id = solve.id;
    kept.timeMs = solve.timeMs;
    kept.penalty = solve.penalty;
    kept.unixSeconds = solve.unixSeconds;
    return kept;
}

}  // namespace

std::optional<OpenSession> OpenSession::open(TimesDatabase& db, std::int64_t session) {
    bool known = false;
    for (const auto& s : db.sessions()) known = known || s.id == session;
    if (!known) return std::nullopt;
    auto solves = db.solveTimesOf(session);
    // Tells of this read alone: a write that failed before does not count.
    if (!db.error().empty()) return std::nullopt;
    OpenSession opened(db, session);
    opened.times_.assign(std::move(solves));
    return opened;
}

bool OpenSession::add(Solve& solve) {
    if (!db_->addSolve(session_, solve)) return false;
    times_.put(numbersOf(solve));
    return true;
}

bool OpenSession::setPenalty(std::size_t index, Penalty penalty) {
    // An index out of range returns false before the database is asked.
    if (index >= times_.solves().size() || !db_->setPenalty(times_.solves()[index].id, penalty)) return false;
    times_.setPenalty(index, penalty);
    return true;
}

bool OpenSession::remove(std::size_t index) {
    if (index >= times_.solves().size() || !db_->deleteSolve(times_.solves()[index].id)) return false;
    times_.take(index);
    return true;
}

bool OpenSession::moveTo(std::size_t index, std::int64_t toSession, OpenSession* opened) {
    if (index >= times_.solves().size() || toSession == session_ ||
        !db_->moveSolve(times_.solves()[index].id, toSession))
        return false;
    Solve moved = times_.take(index);
    // A move to a session that is not given here, or whose id differs, only takes the solve away
    // from this one.
    if (opened && opened->session_ == toSession) opened->times_.put(std::move(moved));
    return true;
}

}  // namespace tavio::timer
