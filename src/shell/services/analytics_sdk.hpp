// The analytics and push-message SDK as the game sees it: a dependency check that answers on a
// worker thread, events with whole-number parameters, and handlers for a registration token and
// for incoming messages, which may run on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell {

struct AnalyticsParameter {
    std::string name;
    std::int64_t value = 0;
};

class AnalyticsSdk {
public:
    // The SDK's own names for a level reached and its level number.
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";

    virtual ~AnalyticsSdk() = default;

    // `done` gets 0 when the SDK can run, else the reason; it runs on a worker thread.
    virtual void checkDependencies(std::function<void(int status)> done) = 0;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void onTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void onMessageReceived(std::function<void(const std::string& from)> handler) = 0;
};

}  // namespace shell
