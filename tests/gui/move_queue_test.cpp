// The line of moves held while a quarter turn is on screen.
#include <gtest/gtest.h>

#include <string>

#include "ui/main/MoveQueue.h"

namespace {

using tavio::Task;
using tavio::ui::MoveQueue;

TEST(MoveQueue, RunsAMoveAtOnceWhenNothingTurns) {
    MoveQueue queue;
    std::string done;
    queue.submit([&]() -> Task<> { done += "a"; return {}; });
    EXPECT_EQ(done, "a");
    EXPECT_EQ(queue.waitingCount(), 0u);
}

TEST(MoveQueue, HoldsMovesDuringATurnAndRunsThemInOrderAfterIt) {
    MoveQueue queue;
    std::string done;
    queue.turnStarted();
    queue.submit([&]() -> Task<> { done += "a"; return {}; });
    queue.submit([&]() -> Task<> { done += "b"; return {}; });
    runNow(queue.runWaiting());  // still on screen: nothing runs
    EXPECT_EQ(done, "");
    queue.turnEnded();
    // Asked for after the turn but before the held ones ran: it joins the line.
    queue.submit([&]() -> Task<> { done += "c"; return {}; });
    EXPECT_EQ(done, "");
    runNow(queue.runWaiting());
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(queue.waitingCount(), 0u);
}

TEST(MoveQueue, MovesAskedForWhileAHeldMoveAnimatesRunAfterIt) {
    MoveQueue queue;
    std::string done;
    queue.turnStarted();
    queue.submit([&]() -> Task<> {
        // This held move animates a turn of its own; a click lands during it.
        queue.turnStarted();
        queue.submit([&]() -> Task<> { done += "c"; return {}; });
        runNow(queue.runWaiting());  // the formula's next turn starts: not inside a running line
        queue.turnEnded();
        done += "a";
        return {};
    });
    queue.submit([&]() -> Task<> { done += "b"; return {}; });
    queue.turnEnded();
    runNow(queue.runWaiting());
    EXPECT_EQ(done, "abc");
}

// A move is under way from its first frame until it is recorded, its waits
// after the frames included: what is asked for meanwhile waits for its end.
TEST(MoveQueue, HoldsMovesForTheWholeMoveNotOnlyItsFrames) {
    MoveQueue queue;
    std::string done;
    queue.moveStarted();
    queue.turnStarted();
    queue.turnEnded();  // the turn is drawn; the move is not recorded yet
    EXPECT_FALSE(queue.turning());
    EXPECT_TRUE(queue.busy());
    queue.submit([&]() -> Task<> { done += "a"; return {}; });
    runNow(queue.runWaiting());
    EXPECT_EQ(done, "");
    queue.moveEnded();
    runNow(queue.runWaiting());
    EXPECT_EQ(done, "a");
}

TEST(MoveQueue, ClearForgetsTheHeldMoves) {
    MoveQueue queue;
    int runs = 0;
    queue.turnStarted();
    queue.submit([&]() -> Task<> { ++runs; return {}; });
    queue.clear();
    queue.turnEnded();
    runNow(queue.runWaiting());
    EXPECT_EQ(runs, 0);
    queue.submit([&]() -> Task<> { ++runs; return {}; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
