// A session opened from the times database: its solves in order with their
// figures. Each change is committed to the file first and then followed in
// the figures, so what is shown is always what is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "timer/SessionTimes.h"
#include "timer/store/TimesDatabase.h"

namespace tavio::timer {

class OpenSession {
public:
    // Reads the session's numbers (id, time, penalty, date; the texts of a
    // solve are read when asked for, with TimesDatabase::solve), and works
    // out every figure.
    static std::optional<OpenSession> open(TimesDatabase& db, std::int64_t session);

    std::int64_t id() const { return session_; }
    const SessionTimes& times() const { return times_; }

    // A solve that has just ended; it gets its id.
    bool add(Solve& solve);
    bool setPenalty(std::size_t index, Penalty penalty);
    bool remove(std::size_t index);
    // To another session; `opened` is that session when it is open too, so
    // that its figures follow.
    bool moveTo(std::size_t index, std::int64_t toSession, OpenSession* opened = nullptr);

private:
    OpenSession(TimesDatabase& db, std::int64_t session) : db_(&db), session_(session) {}

    TimesDatabase* db_;
    std::int64_t session_;
    SessionTimes times_;
};

}  // namespace tavio::timer
