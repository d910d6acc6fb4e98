// The analytics SDK of the desktop game: it writes what it is given to the log and sends nothing
// anywhere. Its dependency check answers on a worker thread, as the real one does; tests choose
// the answer, hold it back, and hand it push messages.
#pragma once

#include "shell/services/analytics_sdk.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace standins {

class LogAnalytics final : public shell::AnalyticsSdk {
public:
    // `status` is what every dependency check answers; 0 means the SDK can run.
    explicit LogAnalytics(int status = 0);
    ~LogAnalytics() override;
    LogAnalytics(const LogAnalytics&) = delete;
    LogAnalytics& operator=(const LogAnalytics&) = delete;

    void checkDependencies(std::function<void(int status)> done) override;
    void logEvent(const std::string& name, const std::vector<shell::AnalyticsParameter>& parameters) override;
    void onTokenReceived(std::function<void(const std::string& token)> handler) override;
    void onMessageReceived(std::function<void(const std::string& from)> handler) override;

    // While held, checks wait before they answer.
    void hold();
    void release();
    // Waits until every check that was started has answered.
    void finishChecks();

    // A push message from `from`, to every message handler.
    void deliverMessage(const std::string& from);
    int tokenHandlers() const;
    int messageHandlers() const;
    int eventsLogged() const;

private:
    const int status_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::vector<std::thread> checks_;
    std::vector<std::function<void(const std::string&)>> tokenHandlers_, messageHandlers_;
    int events_ = 0;
};

}  // namespace standins
