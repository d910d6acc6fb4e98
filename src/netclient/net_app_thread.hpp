// The client with its process step on a thread of its own, threadUpdateHZ steps a second. The
// thread sleeps for the rest of each period, goes on after a step that failed, and is woken and
// joined when the client is destroyed.
#pragma once

#include "netclient/net_app.hpp"

#include <condition_variable>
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

private:
    std::thread _t;
    std::atomic<bool> over_{false};
    std::mutex lock_;
    std::condition_variable wake_;
    bool _isbreak = false;
    Clock::time_point _lasttime;
};

}  // namespace Net
