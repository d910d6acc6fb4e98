/*
 * Keeps one mark per thread; a thread that adopted none never counts as given up.
 */
#include "netclient/left_behind.hpp"

namespace Net::LeftBehind {

namespace {
thread_local Mark tMark;
}

void adopt(Mark mark) { tMark = std::move(mark); }

Mark mark() { return tMark; }

bool here() { return tMark && tMark->load(std::memory_order_acquire); }

}  // namespace Net::LeftBehind
