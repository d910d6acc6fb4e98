// The telescope: the player's widens the view and clears the grass for a while; a bot's is spent
// without a trace.
#include "royale_items_world.hpp"

#include "arena/view/camera_follow.hpp"
#include "royale/items/telescope.hpp"

namespace {

using namespace royale_test;

struct TelescopeTest : RoyaleItemsWorld {
    CameraFollow* camera = nullptr;
    void SetUp() override {
        // The camera is made directly, without a scene's own set-up, and the static instance is
        // pointed at it by hand, so the end time the test reads belongs to the same object.
        camera = &engine::createObject("camera").addComponent<CameraFollow>();
        CameraFollow::_instance = engine::Ref<CameraFollow>(camera);
    }
};

TEST_F(TelescopeTest, OnlyThePlayersOneChangesTheView) {
    struct Case {
        const char* tag;
        bool widens;
    };
    for (const Case c : {Case{"enemy", false}, Case{"Player", true}}) {
        Snake user = make(c.tag, {0, 0});
        carried(user, "telescopeItem");
        const engine::Ref<GameObject> ref(bag(user).getItem());
        // Read afresh on each pass, so the check is whether this one use moved the end time,
        // whatever an earlier pass left in it.
        const float before = camera->fRoyaleTelescopeEndTime;
        user.input->confirmUseItem();
        EXPECT_EQ(camera->fRoyaleTelescopeEndTime > before, c.widens) << c.tag;
        if (c.widens) {
            // The end is an absolute engine time. The test steps no frame after the use, so time()
            // still gives the moment of use.
            EXPECT_NEAR(camera->fRoyaleTelescopeEndTime, engine::Time::time() + Telescope::iContinueTime,
                        1e-3f);
        }
        EXPECT_FALSE(ref->activeSelf()) << "a used telescope is never seen on the map";
        seconds(0.2f);
        EXPECT_FALSE(ref) << c.tag;
        seconds(1.1f);  // past the cool-down
    }
}

}  // namespace
