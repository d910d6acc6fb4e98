#include "log_lines.hpp"

#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "shell/services/google_firebase.hpp"
#include "standins/log_analytics.hpp"

#include <gtest/gtest.h>

namespace {

struct AnalyticsTest : ::testing::Test {
    engine::Runtime rt;
    testing_support::LogLines log;
    std::unique_ptr<standins::LogAnalytics> sdk;

    void startWith(int status, bool held = false) {
        // Old class state goes first, and the SDK is plugged in before the scene builds the
        // component that talks to it.
        engine::ClassStateRegistry::resetAll();
        sdk = std::make_unique<standins::LogAnalytics>(status);
        if (held) sdk->hold();
        GoogleFirebase::plugIn(sdk.get());
        rt.registerScene("first",
                         [](engine::Scene& s) { s.create("GoogleFirebase").addComponent<GoogleFirebase>(); });
        rt.loadSceneNow("first");
        rt.frame();
    }
    ~AnalyticsTest() override {
        // Pending checks finish while the SDK is still plugged in, and it is unplugged before the
        // member that owns it is destroyed. The pointer is null if startWith never ran.
        if (sdk) sdk->finishChecks();
        GoogleFirebase::plugIn(nullptr);
        engine::ClassStateRegistry::resetAll();
    }
    GoogleFirebase& wrapper() { return *GoogleFirebase::_instance->get(); }
};

TEST_F(AnalyticsTest, LevelsCountOnlyOnceTheCheckHasPassed) {
    startWith(0, true);
    wrapper().levelUp(3);
    EXPECT_EQ(sdk->eventsLogged(), 0) << "reported before the check finished";
    sdk->release();
    sdk->finishChecks();
    wrapper().levelUp(4);
    // One event, not two: level 3, reported during the check, is dropped rather than sent late.
    EXPECT_EQ(sdk->eventsLogged(), 1);
    EXPECT_TRUE(log.has("analytics event level_up level=4"));

    // The device token stays out of the log; a message names its sender.
    EXPECT_EQ(sdk->tokenHandlers(), 1);
    EXPECT_TRUE(log.has("Received a registration token"));
    EXPECT_FALSE(log.mentions("house-token"));
    sdk->deliverMessage("news");
    EXPECT_TRUE(log.has("Received a new message from: news"));

    // A second wrapper, made by loading the first scene again, listens no second time.
    rt.loadScene("first");
    rt.frame();
    sdk->finishChecks();
    EXPECT_EQ(sdk->tokenHandlers(), 1);
    EXPECT_EQ(sdk->messageHandlers(), 1);
}

TEST_F(AnalyticsTest, AFailedCheckLeavesAnalyticsOff) {
    // Any status but 0 stands for a failed check here, and the number comes back at the end of the
    // logged error.
    startWith(2);
    sdk->finishChecks();
    wrapper().levelUp(5);
    EXPECT_EQ(sdk->eventsLogged(), 0);
    EXPECT_TRUE(log.hasError("Could not resolve all analytics dependencies: 2"));
    EXPECT_EQ(sdk->messageHandlers(), 0);
}

}  // namespace
