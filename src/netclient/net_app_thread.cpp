#include "netclient/net_app_thread.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/thread_start.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Net {

NetAppThread::NetAppThread(NetArgs args) : NetApp(args) { NetAppThread::initialize(std::move(args)); }

NetAppThread::~NetAppThread() {
    if (!abandoned_) NetAppThread::destroy();
}

bool NetAppThread::initialize(NetArgs args) {
    threadUpdateHZ = std::max(1, args.threadUpdateHZ);
    threadUpdatePeriod = 1000.0f / static_cast<float>(threadUpdateHZ.get());
    _lasttime = Clock::now();
    _t = ThreadStart::start(ThreadStart::Kind::Client, [this, cut = cut_] {
        LeftBehind::adopt(cut);
        Dbg::INFO_MSG("NetThread::run()");
        over_.store(false);
        try {
            process();
        } catch (const std::exception& e) {
            Dbg::ERROR_MSG(fmt::format("NetThread::run(): {}", e.what()));
        }
        std::unique_ptr<NetAppThread> self;
        {
            std::lock_guard guard(lock_);
            over_.store(true);
            self = std::move(self_);
            ended_.notify_all();
        }
        // Silent when the thread was given up, as the log may be gone by now.
        Dbg::INFO_MSG("NetThread::end()");
        // Nothing of this client is touched after this.
        self.reset();
        if (cut->load()) --leftBehind_;
    });
    return true;
}

void NetAppThread::process() {
    const auto period = std::chrono::duration<float, std::milli>(threadUpdatePeriod.get());
    std::unique_lock guard(lock_);
    while (!_isbreak) {
        guard.unlock();
        // One failed step is logged and the next one runs; online play goes on.
        try {
            NetApp::process();
        } catch (const std::exception& e) {
            Dbg::ERROR_MSG(fmt::format("NetAppThread::process(): {}", e.what()));
        } catch (...) {
            Dbg::ERROR_MSG("NetAppThread::process(): unknown error");
        }
        guard.lock();
        const auto elapsed = Clock::now() - _lasttime;
        const auto rest = std::chrono::duration_cast<Clock::duration>(period) - elapsed;
        if (rest > Clock::duration::zero()) wake_.wait_for(guard, rest, [this] { return _isbreak; });
        _lasttime = Clock::now();
    }
    Dbg::WARNING_MSG("NetAppThread::process(): break!");
}

void NetAppThread::reset() {
    {
        std::lock_guard guard(lock_);
        _lasttime = Clock::now();
    }
    NetApp::reset();
}

void NetAppThread::destroy() {
    if (_t.joinable()) {
        Dbg::WARNING_MSG("NetAppThread::destroy()");
        std::unique_lock guard(lock_);
        _isbreak = true;
        wake_.notify_all();
        for (int i = 0; i < kStopChecks && !over_.load(); ++i)
            ended_.wait_for(guard, kStopCheckPeriod, [this] { return over_.load(); });
        if (!over_.load()) {
            // Stuck in a step: leave it the client, cut off, and go on without it. Its registrations
            // go now, on this thread, while the tables are surely there.
            abandoned_ = true;
            cut_->store(true, std::memory_order_release);
            ++leftBehind_;
            guard.unlock();
            _t.detach();
            abandon();
            Event::forgetLeftBehind();
            Dbg::ERROR_MSG("NetAppThread::destroy(): the client thread did not stop within 5 s; left behind");
            return;
        }
        guard.unlock();
        _t.join();
    }
    if (!abandoned_) NetApp::destroy();
}

void NetAppThread::orphan(std::unique_ptr<NetAppThread> client) {
    NetAppThread* c = client.get();
    if (!c) return;
    std::lock_guard guard(c->lock_);
    if (!c->over_.load()) c->self_ = std::move(client);
    // Otherwise the thread has ended, and the client goes when this call returns.
}

}  // namespace Net
