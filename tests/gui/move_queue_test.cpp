// The line of moves held while a quarter turn is on screen.
#include <gtest/gtest.h>

#include <string>

#include "ui/main/MoveQueue.h"

namespace {

using tavio::ui::MoveQueue;

TEST(MoveQueue, RunsAMoveAtOnceWhenNothingTurns) {
    MoveQueue queue;
    std::string done;
    queue.submit([&] { done += "a"; });
    EXPECT_EQ(done, "a");
    EXPECT_EQ(queue.waitingCount(), 0u);
}

TEST(MoveQueue, HoldsMovesDuringATurnAndRunsThemInOrderAfterIt) {
    MoveQueue queue;
    std::string done;
    queue.turnStarted();
    queue.submit([&] { done += "a"; });
    queue.submit([&] { done += "b"; });
    queue.runWaiting();  // still on screen: nothing runs
    EXPECT_EQ(done, "");
    queue.turnEnded();
    // Asked for after the turn but before the held ones ran: it joins the line.
    queue.submit([&] { done += "c"; });
    EXPECT_EQ(done, "");
    queue.runWaiting();
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(queue.waitingCount(), 0u);
}

TEST(MoveQueue, MovesAskedForWhileAHeldMoveAnimatesRunAfterIt) {
    MoveQueue queue;
    std::string done;
    queue.turnStarted();
    queue.submit([&] {
        // This held move animates a turn of its own; a click lands during it.
        queue.turnStarted();
        queue.submit([&] { done += "c"; });
        queue.runWaiting();  // the formula's next turn starts: not inside a running line
        queue.turnEnded();
        done += "a";
    });
    queue.submit([&] { done += "b"; });
    queue.turnEnded();
    queue.runWaiting();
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
    queue.submit([&] { done += "a"; });
    queue.runWaiting();
    EXPECT_EQ(done, "");
    queue.moveEnded();
    queue.runWaiting();
    EXPECT_EQ(done, "a");
}

TEST(MoveQueue, ClearForgetsTheHeldMoves) {
    MoveQueue queue;
    int runs = 0;
    queue.turnStarted();
    queue.submit([&] { ++runs; });
    queue.clear();
    queue.turnEnded();
    queue.runWaiting();
    EXPECT_EQ(runs, 0);
    queue.submit([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
