#include "netclient/net_app_thread.hpp"

#include "netclient/dbg.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Net {

NetAppThread::NetAppThread(NetArgs args) : NetApp(args) { NetAppThread::initialize(std::move(args)); }

NetAppThread::~NetAppThread() { NetAppThread::destroy(); }

bool NetAppThread::initialize(NetArgs args) {
    threadUpdateHZ = std::max(1, args.threadUpdateHZ);
    threadUpdatePeriod = 1000.0f / static_cast<float>(threadUpdateHZ.get());
    _lasttime = Clock::now();
    _t = std::thread([this] {
        Dbg::INFO_MSG("NetThread::run()");
        over_.store(false);
        try {
            process();
        } catch (const std::exception& e) {
            Dbg::ERROR_MSG(fmt::format("NetThread::run(): {}", e.what()));
        }
        over_.store(true);
        Dbg::INFO_MSG("NetThread::end()");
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
        {
            std::lock_guard guard(lock_);
            _isbreak = true;
        }
        wake_.notify_all();
        _t.join();
    }
    NetApp::destroy();
}

}  // namespace Net
