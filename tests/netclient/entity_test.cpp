/*
 * One thread writes an entity's position and properties while another reads them, and the reader
 * counts each value that looks half written or out of date.
 */
#include "netclient/entity.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(Entity, PropertiesAreReadWhileTheNetworkSideWritesThem) {
    Net::Entity avatar(42);
    EXPECT_FALSE(avatar.getDefinedProperty("bodyLen"));
    EXPECT_FALSE(avatar.isPlayer());

    // The client thread moves the entity and grows it; the main thread reads as it goes and must
    // only ever see whole values.
    std::atomic<bool> done{false};
    std::thread network([&] {
        for (int i = 1; i <= 5000; ++i) {
            // Both coordinates get the same number, so a reader that sees them differ has caught
            // half a write.
            avatar.setPosition({float(i), float(i), 0});
            avatar.setDefinedProperty("bodyLen", Net::Value(i));
            avatar.setDefinedProperty("name", Net::Value(std::string(static_cast<std::size_t>(i % 40), 'x')));
        }
        avatar.setPlayer(true);
        done.store(true);
    });
    int torn = 0, last = 0;
    while (!done.load()) {
        const glm::vec3 p = avatar.position();
        torn += p.x != p.y;
        if (auto len = avatar.getDefinedProperty("bodyLen")) {
            const int n = len->as<std::int32_t>();
            // The lengths only grow, so a smaller one than before counts as a fault too.
            torn += n < last;
            last = n;
        }
    }
    network.join();
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(avatar.isPlayer());
    EXPECT_EQ(avatar.getDefinedProperty("bodyLen")->as<std::int32_t>(), 5000);
    // 5000 % 40 is 0: the last name is empty, yet still defined.
    EXPECT_EQ(avatar.getDefinedProperty("name")->as<std::string>().size(), 5000u % 40);
}

}  // namespace
