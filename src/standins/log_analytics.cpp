/*
 * Imitates an analytics service locally: events become log lines, and dependency checks are
 * answered from worker threads. One mutex guards the hold flag, the thread list, the handler lists
 * and the event count, while callbacks run with it released so that they may call back in.
 */
#include "standins/log_analytics.hpp"

#include "engine/core/log.hpp"

namespace standins {

LogAnalytics::LogAnalytics(int status) : status_(status) {}

// Releasing comes first, because a held check would never finish and the join would hang.
LogAnalytics::~LogAnalytics() {
    release();
    finishChecks();
}

// The worker captures this, so its thread is kept in checks_ and joined before the object goes.
void LogAnalytics::checkDependencies(std::function<void(int status)> done) {
    std::lock_guard lock(mutex_);
    checks_.emplace_back([this, done = std::move(done)] {
        {
            std::unique_lock wait(mutex_);
            released_.wait(wait, [this] { return !held_; });
        }
        if (done) done(status_);
    });
}

void LogAnalytics::logEvent(const std::string& name,
                            const std::vector<shell::AnalyticsParameter>& parameters) {
    std::string line = "analytics event " + name;
    for (const auto& p : parameters) line += " " + p.name + "=" + std::to_string(p.value);
    engine::Log::info(line);
    std::lock_guard lock(mutex_);
    ++events_;
}

// The handler is copied into the list, since it is still needed for the call below.
void LogAnalytics::onTokenReceived(std::function<void(const std::string& token)> handler) {
    {
        std::lock_guard lock(mutex_);
        tokenHandlers_.push_back(handler);
    }
    // A device token of our own making, handed over as soon as someone listens.
    if (handler) handler("house-token");
}

void LogAnalytics::onMessageReceived(std::function<void(const std::string& from)> handler) {
    std::lock_guard lock(mutex_);
    messageHandlers_.push_back(std::move(handler));
}

void LogAnalytics::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void LogAnalytics::release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

// Joining happens outside the lock because the workers need mutex_ to finish.
void LogAnalytics::finishChecks() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(checks_);
    }
    for (auto& t : running) t.join();
}

// Works on a copy, so a handler registered during delivery first hears the next message.
void LogAnalytics::deliverMessage(const std::string& from) {
    std::vector<std::function<void(const std::string&)>> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = messageHandlers_;
    }
    for (auto& h : handlers)
        if (h) h(from);
}

int LogAnalytics::tokenHandlers() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(tokenHandlers_.size());
}
int LogAnalytics::messageHandlers() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(messageHandlers_.size());
}
int LogAnalytics::eventsLogged() const {
    std::lock_guard lock(mutex_);
    return events_;
}

}  // namespace standins
