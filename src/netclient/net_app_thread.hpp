// The client with its process step on a thread of its own, threadUpdateHZ steps a second. The
// thread sleeps for the rest of each period, goes on after a step that failed, and is woken and
// joined when the client is destroyed; a thread that has not ended within 5 s is left to finish
// alone, and the client with it, cut off from everything the process shares.
#pragma once

#include "netclient/left_behind.hpp"
#include "netclient/net_app.hpp"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Net {

class NetAppThread : public NetApp {
public:
    explicit NetAppThread(NetArgs args);
    ~NetAppThread() override;

    static inline engine::ClassState<std::int32_t> threadUpdateHZ{10};
    static inline engine::ClassState<float> threadUpdatePeriod{100.0f};

    bool initialize(NetArgs args) override;
    void destroy() override;
    void reset() override;
    // The thread's loop; runs until destroy.
    void process() override;

    // Whether the thread's body has ended.
    bool over() const { return over_.load(); }
    // Whether destroy gave up waiting for the thread, which may still be using this client.
    bool abandoned() const { return abandoned_; }
    // Hands an abandoned client to its own thread, which deletes it when it ends at last.
    static void orphan(std::unique_ptr<NetAppThread> client);
    // Threads given up that have not yet ended, their clients deleted, in the whole process.
    static int leftBehind() { return leftBehind_.load(); }

    static constexpr int kStopChecks = 50;
    static constexpr std::chrono::milliseconds kStopCheckPeriod{100};

private:
    std::thread _t;
    std::atomic<bool> over_{false};
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable ended_;
    bool _isbreak = false;
    bool abandoned_ = false;
    std::unique_ptr<NetAppThread> self_;  // an abandoned client, owned by its thread
    LeftBehind::Mark cut_ = std::make_shared<std::atomic<bool>>(false);
    static inline std::atomic<int> leftBehind_{0};
    Clock::time_point _lasttime;
};

}  // namespace Net
