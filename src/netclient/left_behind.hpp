// The threads of a client that the teardown gave up on: its own and the workers it started. Once
// the client is given up they are cut off from what the process shares: they fire, register and
// run no events, log nothing and take nothing from the pools, so that when they come free, even
// while the process exits, they touch only what their client owns.
#pragma once

#include <atomic>
#include <memory>

namespace Net::LeftBehind {

// Set once, on the main thread, when the client is given up.
using Mark = std::shared_ptr<std::atomic<bool>>;

// The running thread is one of the client that holds this mark.
void adopt(Mark mark);
// The running thread's mark, handed to the threads it starts; none on a thread of no client.
Mark mark();
// The running thread belongs to a client that was given up.
bool here();

}  // namespace Net::LeftBehind
