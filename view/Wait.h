// The wait that paces every drawn move, and the quitting flag that ends all waits.
#pragma once

namespace tavio::view {

// Waits about `milliseconds` with a timer inside a nested event loop, so the
// windows stay responsive and the program uses no CPU while it waits. Returns
// at once for 0 or less, or when the application is quitting.
void waitMs(int milliseconds);

// Set once the main window has begun to close; every waiting loop must return
// when it is set.
bool applicationQuitting();
void setApplicationQuitting();

}  // namespace tavio::view
