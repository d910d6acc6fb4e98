// The protocol's data types and the entity definitions that declare more of them.
#include "log_capture.hpp"
#include "wire.hpp"

#include "netclient/bundle.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/net_app.hpp"
#include "netclient/script_class.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace testing_support;
using Net::Value;

// Checks how the protocol's types accept, write and read values, and how a definition table from
// the server adds types and modules to the shared ones. One helper looks up a type by name, one
// writes a value through a bundle and returns its bytes, and one wraps hand-made bytes in a stream
// for reading. The type tables are static and outlive a test, so each fixture resets shared state
// in SetUp. The built-in names must survive that reset, because tests look them up straight
// afterwards.
Net::TypePtr type(const char* name) { return Net::EntityDef::datatypes->at(name); }

// What a type writes for a value, as bytes.
Bytes writes(const Net::NETTYPE_BASE& t, const Value& v) {
    auto m = std::make_shared<Net::Message>(1, "Base_x", 0, 0, std::vector<std::uint8_t>{}, nullptr);
    Net::BundlePtr b = Net::Bundle::createObject();
    b->newMessage(m);
    t.addToStream(*b, v);
    // The helper relies on a second newMessage to complete the first, which finished() then holds
    // at its front.
    b->newMessage(m);
    Bytes out = b->finished().front().front()->getbuffer();
    // The first two bytes are the message's header; the tests compare only what the type itself
    // wrote after it.
    return Bytes(out.begin() + 2, out.end());
}

Net::MemoryStream streamOf(const Bytes& b) {
    Net::MemoryStream s;
    s.append(b);
    return s;
}

// The log capture is a member, so each test counts lines in a capture of its own.
class Types : public ::testing::Test {
protected:
    void SetUp() override { Net::EntityDef::clear(); }
    LogCapture log;
};

TEST_F(Types, NumbersTakeWhatFitsTheirRange) {
    struct Case {
        const char* type;
        Value v;
        bool fits;
    };
    // Rows sit on either side of a limit: 127 fits INT8 and 128 does not, and 1e39 is beyond the
    // largest float, about 3.4e38. The same 64-bit maximum fits UINT64 but not INT64. Text is no
    // number here, although writing it to an integer type does parse it, as the "513" below shows.
    const Case cases[] = {
        {"INT8", Value(-128), true},
        {"INT8", Value(127), true},
        {"INT8", Value(128), false},
        {"UINT8", Value(true), true},
        {"UINT8", Value(-1), false},
        {"UINT64", Value(std::numeric_limits<std::uint64_t>::max()), true},
        {"INT64", Value(std::numeric_limits<std::uint64_t>::max()), false},
        {"INT16", Value("12"), false},
        {"FLOAT", Value(1e38), true},
        {"FLOAT", Value(1e39), false},
        {"DOUBLE", Value(std::numeric_limits<float>::max()), true},
        {"STRING", Value("text"), true},
        {"STRING", Value(3), false},
        {"BLOB", Value(Value::Bytes{1}), true},
        {"VECTOR3", Value(glm::vec3(1)), true},
        {"VECTOR3", Value(glm::vec2(1)), false},
        {"UNICODE", Value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.type, c.v.kindName(), c.v.toString()));
        EXPECT_EQ(type(c.type)->isSameType(c.v), c.fits);
    }
    // Floats are rounded half to even on the way to an integer; out of range is refused.
    EXPECT_EQ(writes(*type("INT32"), 2.5), Bytes(Wire{}.i32(2)));
    // 2.5 gives 2 and 3.5 gives 4. Rounding half up would give 3 and 4, and truncation 2 and 3, so
    // the pair tells the three rules apart.
    EXPECT_EQ(writes(*type("INT32"), 3.5), Bytes(Wire{}.i32(4)));
    EXPECT_EQ(writes(*type("UINT16"), Value("513")), Bytes(Wire{}.u16(513)));
    // 256 is one past the range and must throw instead of wrapping to 0.
    EXPECT_THROW(writes(*type("UINT8"), 256), Net::TypeError);
    // NaN is not merely a misfit that returns false: the check itself throws.
    EXPECT_THROW(type("INT32")->isSameType(std::numeric_limits<double>::quiet_NaN()), Net::TypeError);
    // The length prefix counts bytes, not characters: one letter, two bytes, so 2.
    EXPECT_EQ(writes(*type("UNICODE"), Value("é")), Bytes(Wire{}.u32(2).raw({0xC3, 0xA9})));
    // A text read from the server is valid UTF-8: good text byte for byte, a stray byte as U+FFFD;
    // overlong forms and surrogates are stray bytes too.
    const struct {
        Bytes wire;
        std::string text;
    } unicode[] = {
        {{0x56, 0x69, 0xFF, 0x70, 0x65, 0x72}, "Vi\uFFFDper"},
        {{0xE4, 0xB8, 0xAD, 0xC3, 0xA9, 0xF0, 0x9F, 0x90, 0x8D}, "中é🐍"},
        {{0xC0, 0xAF, 0xED, 0xA0, 0x80}, "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {{'a', 0xE4, 0xB8}, "a\uFFFD\uFFFD"},
    };
    // Each stray byte gives a U+FFFD of its own: the five bytes C0 AF ED A0 80 become five marks,
    // and the cut-off pair E4 B8 becomes two.
    for (const auto& c : unicode) {
        auto s = streamOf(Wire{}.u32(static_cast<std::uint32_t>(c.wire.size())).raw(c.wire));
        EXPECT_EQ(type("UNICODE")->createFromStream(s), Value(c.text));
    }
    // A default that cannot be parsed becomes 0 and does not throw.
    EXPECT_EQ(type("INT16")->parseDefaultValStr("abc"), Value(std::int16_t{0}));
    EXPECT_EQ(type("INT16")->parseDefaultValStr("-7"), Value(std::int16_t{-7}));
}

TEST_F(Types, VectorsAndContainers) {
    // The count says 2 but three floats follow. The wrong count is only logged, all three floats
    // are read, and the trailing 9 proves that the stream stands just after them.
    auto s = streamOf(Wire{}.u32(2).f32(1).f32(2).f32(3).u8(9));
    EXPECT_EQ(type("VECTOR3")->createFromStream(s), Value(glm::vec3(1, 2, 3)));
    EXPECT_EQ(log.count(engine::LogKind::Error, "NETTYPE_VECTOR3::createFromStream: size(2) is error!"), 1);
    EXPECT_EQ(s.readUint8(), 9);

    Net::NETTYPE_ARRAY ints;
    // Until bind() runs, the element type is a bare id; 8 is the id of INT32. An unbound array
    // rejects even an empty list and logs why.
    ints.vtype = std::uint16_t{8};
    EXPECT_FALSE(ints.isSameType(Value::List{}));
    EXPECT_EQ(log.count(engine::LogKind::Error, "NETTYPE_ARRAY::isSameType: has not bind!"), 1);
    ints.bind();
    auto a = streamOf(Wire{}.u32(2).i32(5).i32(7));
    EXPECT_EQ(ints.createFromStream(a), Value(Value::List{5, 7}));
    // A count the message cannot hold fails before the list is made.
    auto huge = streamOf(Wire{}.u32(0xFFFFFFFF).i32(5));
    EXPECT_THROW(ints.createFromStream(huge), Net::StreamError);

    Net::NETTYPE_FIXED_DICT dict;
    // Members are written in the order declared here, b before a, whatever order the value names
    // them in. The extra key c is ignored when writing, while a missing key makes isSameType
    // false.
    dict.dicttype = {{"b", std::uint16_t{8}}, {"a", std::uint16_t{1}}};
    dict.bind();
    EXPECT_EQ(writes(dict, Value::Table{{"a", "x"}, {"b", 3}, {"c", 1}}), Bytes(Wire{}.i32(3).str("x")));
    EXPECT_FALSE(dict.isSameType(Value::Table{{"b", 3}}));
    // An empty default text builds the dict from its members' own defaults, an empty string and 0.
    EXPECT_EQ(dict.parseDefaultValStr(""), Value(Value::Table{{"a", ""}, {"b", 0}}));

    // Binding again must keep the very same table object, not replace it with an equal one.
    const auto before = Net::EntityDef::datatype2id.get();
    Net::EntityDef::bindMessageDataType();
    EXPECT_EQ(Net::EntityDef::datatype2id.get(), before);
    EXPECT_EQ(Net::EntityDef::datatype2id->at("MAILBOX"), 10);
}

class Definitions : public ::testing::Test {
protected:
    void SetUp() override {
        Net::Event::clear();
        Net::NetApp::resetMessages();
        // The game's own scripts stay registered after a game has run in this process; these
        // tests import a module that has none.
        Net::ScriptClass::remove("Net.Monster");
        // Listeners and message state are static, so they are emptied above before this test's app
        // is built.
        app = std::make_unique<Net::NetApp>(Net::NetArgs{});
        // Nothing is sent when an import completes here.
        Net::NetApp::loadingLocalMessages_ = true;
    }
    void TearDown() override { app.reset(); }
    // Calls the import handler directly on the test's thread, so an exception reaches the test.
    void import(const Bytes& b) {
        auto s = streamOf(b);
        app->onImportClientEntityDef(s);
    }
    LogCapture log;
    std::unique_ptr<Net::NetApp> app;
};

TEST_F(Definitions, DeclaredTypesAndModules) {
    Wire w;
    // Four types follow, each as id, base type, name and then what that base needs: an element id
    // for an array, a member count, a text and name/id pairs for a dict.
    w.u16(4);
    w.u16(42).str("ARRAY").str("LIST").u16(43);  // its element comes later in the same table
    w.u16(40).str("INT32").str("SCORE");
    // An empty name is legal; the type is then filed under "Null_" and its id, here Null_41.
    w.u16(41).str("INT8").str("");
    w.u16(43).str("FIXED_DICT").str("PAIR").u8(2).str("impl").str("n").u16(8).str("s").u16(1);
    w.str("Monster").u16(3).u16(2).u16(0).u16(0).u16(0);
    // A property is its id, a 32-bit number, its alias, name, default text and type id. hp has
    // alias 0 and default "5"; pairs has alias -1, which means none.
    w.u16(1).u32(4).i16(0).str("hp").str("5").u16(40);
    w.u16(2).u32(4).i16(-1).str("pairs").str("").u16(42);
    import(w);
    EXPECT_EQ(Net::EntityDef::datatype2id->at("SCORE"), 40);
    EXPECT_TRUE(Net::EntityDef::datatypes->contains("Null_41"));
    // One element, then its members n and s. Reading it through id 42 works only if the reference
    // to the later id 43 was resolved.
    auto pairs = streamOf(Wire{}.u32(1).i32(6).str("six"));
    EXPECT_EQ(Net::EntityDef::typeById(42)->createFromStream(pairs),
              Value(Value::List{Value::Table{{"n", 6}, {"s", "six"}}}));
    const auto& monster = Net::EntityDef::moduledefs->at("Monster");
    EXPECT_EQ(Net::EntityDef::idmoduledefs->at(3), monster);
    // The last property has no alias, so ids travel as two bytes.
    EXPECT_FALSE(monster->usePropertyDescrAlias);
    // The default text "5" was parsed through SCORE, so it is held as a number.
    EXPECT_EQ(monster->propertys.at("hp")->val, Value(5));
    // A module without a script is reported, yet its definition stays usable, as the checks above
    // show.
    EXPECT_EQ(log.count(engine::LogKind::Error, "can't load(Net.Monster)!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Error, "module(Monster) not found!"), 1);
}

TEST_F(Definitions, ATypeThatContainsItselfOrNestsTooDeepFailsTheImport) {
    struct Case {
        const char* what;
        Bytes table;
    };
    Wire deep;
    deep.u16(20);
    // Ids run from 100 to 119. The first array holds INT32 and each later one holds the array
    // before it, so 119 is nested twenty deep without any cycle.
    for (std::uint16_t i = 0; i < 20; ++i)
        deep.u16(100 + i).str("ARRAY").str(fmt::format("A{}", i)).u16(i ? 99 + i : 8);
    const Case cases[] = {
        {"an array of itself", Wire{}.u16(1).u16(50).str("ARRAY").str("SELF").u16(50)},
        {"two dicts of each other", Wire{}
                                        .u16(2)
                                        .u16(51)
                                        .str("FIXED_DICT")
                                        .str("A")
                                        .u8(1)
                                        .str("")
                                        .str("b")
                                        .u16(52)
                                        .u16(52)
                                        .str("FIXED_DICT")
                                        .str("B")
                                        .u8(1)
                                        .str("")
                                        .str("a")
                                        .u16(51)},
        {"twenty arrays deep", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from reset state, and the loading flag is set again after the reset, as
        // in SetUp.
        Net::NetApp::resetMessages();
        Net::NetApp::loadingLocalMessages_ = true;
        EXPECT_THROW(import(c.table), Net::TypeError);
        // A failed import must not be marked as done.
        EXPECT_FALSE(Net::NetApp::entitydefImported_.get());
    }
    Net::NetApp::resetMessages();
}

}  // namespace

namespace {

// The last label may be digits, and here three or four characters pass while one or five fail.
// Empty labels, spaces, a missing name and a domain without a dot are refused.
TEST(ValidEmail, TheClientsPattern) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"ann@example.com", true},
        {"a.b-c_d@mail.example.info", true},
        {"ann@host.123", true},
        {"ann@example.c", false},
        {"ann@example.comes", false},
        {"ann@.com", false},
        {"ann@example..com", false},
        {"@example.com", false},
        {"ann example@example.com", false},
        {"ann@example", false},
        {"ann@[1.2.3.\n\t\t\t\t4]", true},
        {"ann@[1.2.3.4]", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Net::NetApp::validEmail(c.text), c.valid) << c.text;
}

}  // namespace
