// The entity base turns each property change into an event of the property's own name, keeps a
// few properties quiet, and hands the rest on as common properties; damage names its attacker.
#include "out_journal.hpp"

#include "netclient/script_class.hpp"
#include "online/avatar.hpp"
#include "online/entity_scripts.hpp"
#include "online/vocabulary.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::OutJournal;

// Each test changes a property on an avatar, or calls its damage method, and checks the events
// that an OutJournal collected. changed() stands in for the client: it stores the value, looks up
// the script class by the entity's class name and calls the setter found there. Events are
// process-wide, so they are cleared before and after each test, and the entity scripts are
// registered before the lookup needs them.
class EntityScripts : public ::testing::Test {
protected:
    void SetUp() override {
        Net::Event::clear();
        Net::registerEntityScripts();
    }
    void TearDown() override { Net::Event::clear(); }

    // What the client does after it stores a new value: the script's own setter when its class
    // has one, else the common one.
    static void changed(Net::Entity& e, const std::string& property, Net::Value now, Net::Value old) {
        // Stored first because the setter is handed only the old value; the new one that shows up
        // in the event has to be read from the entity.
        e.setDefinedProperty(property, std::move(now));
        auto script = Net::ScriptClass::named("Net." + e.className);
        ASSERT_TRUE(script);
        const bool own = script->has("set_" + property);
        const auto method = script->find(e, own ? "set_" + property : "set_common_prop");
        ASSERT_TRUE(method);
        // The script's own setter already implies the property, so it takes just the old value;
        // the common one needs the name as well. For goldMoney going from 100 to 250 that is
        // {"goldMoney", 100}.
        const std::vector<Net::Value> args =
            own ? std::vector<Net::Value>{old} : std::vector<Net::Value>{property, old};
        method(std::make_shared<const std::vector<Net::Value>>(args));
    }

    std::shared_ptr<Net::Avatar> avatar() {
        auto a = std::make_shared<Net::Avatar>(1043);
        // changed() builds the script name from this, here "Net.Avatar"; without it the lookup
        // finds no such class.
        a->className = "Avatar";
        return a;
    }
};

TEST_F(EntityScripts, EachHeardPropertyFiresItsOwnEventWithTheNewValue) {
    std::vector<std::string> properties = {"name", "bodyLen", "iAllKill"};
    for (const auto& r : vocab::recordProperties()) properties.emplace_back(r.name);
    for (std::string_view p : vocab::kUnheardProperties) properties.emplace_back(p);

    auto a = avatar();
    for (const std::string& p : properties) {
        SCOPED_TRACE(p);
        // Listening for the common event too makes the count of one below also prove that the
        // property was not sent out a second time as a common one.
        OutJournal journal{("set_" + p).c_str(), vocab::out::set_common_prop};
        changed(*a, p, std::int32_t{77}, std::int32_t{1});
        auto heard = journal.take();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].name, "set_" + p);
        // Entity and new value only: the old value, 1, is not passed on.
        ASSERT_EQ(heard[0].args.size(), 2u);
        EXPECT_EQ(heard[0].args[0].entity(), a);
        EXPECT_EQ(heard[0].args[1], Net::Value(std::int32_t{77}));
    }
}

TEST_F(EntityScripts, QuietPropertiesFireNothingAtAll) {
    auto a = avatar();
    for (std::string_view p : vocab::kSilentProperties) {
        SCOPED_TRACE(p);
        const std::string name(p);
        // Both possible routes are watched, so an empty journal rules out the property's own event
        // as well as the common one.
        OutJournal journal{("set_" + name).c_str(), vocab::out::set_common_prop};
        changed(*a, name, std::int32_t{3}, std::int32_t{0});
        EXPECT_TRUE(journal.take().empty());
    }
}

TEST_F(EntityScripts, OtherPropertiesGoOutAsCommonWithBothValues) {
    auto a = avatar();
    OutJournal journal{vocab::out::set_common_prop};
    changed(*a, "goldMoney", std::int32_t{250}, std::int32_t{100});
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 1u);
    // The order is entity, name, new value, old value.
    EXPECT_EQ(heard[0].args, (std::vector<Net::Value>{a, "goldMoney", std::int32_t{250}, std::int32_t{100}}));
}

TEST_F(EntityScripts, APositionPropertyMovesTheEntity) {
    auto a = avatar();
    a->inWorld = true;
    OutJournal journal{vocab::out::set_position, vocab::out::set_common_prop};
    changed(*a, "position", glm::vec3(4, 5, 0), glm::vec3(0));
    EXPECT_EQ(a->position(), glm::vec3(4, 5, 0));
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, vocab::out::set_position);
}

TEST_F(EntityScripts, DamageFromAnUnknownAttackerNamesNone) {
    auto a = avatar();
    OutJournal journal{vocab::out::recvDamage};
    // No entity has the id 9999, so the attacker goes out as an empty value; the event still
    // fires, with the other three numbers unchanged.
    a->recvDamage(9999, 7, 1, 30);
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].args, (std::vector<Net::Value>{a, Net::Value(), 7, 1, 30}));
}

}  // namespace
