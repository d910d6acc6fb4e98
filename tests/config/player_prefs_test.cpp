/*
 * Tests the typed preferences from the cipher at the bottom to the getters and setters on top.
 * CPlayerPrefs writes into the preferences store either plainly or, after useRijndael(true), as
 * cipher text under a password derived from the key and a common salt. Reading accepts either form
 * whatever the switch says, and falls back to the caller's default when a value cannot be
 * understood. The tests write through one side and look through the other: prefs() shows or plants
 * the raw entry that CPlayerPrefs sees.
 */
#include "config/player_prefs.hpp"

#include "config/pref_cipher.hpp"
#include "config_fixture.hpp"

#include <fmt/format.h>
#include <locale>

namespace {

struct PlayerPrefsTest : configtest::Fixture {};

// The raw store beneath CPlayerPrefs. It is looked up at each call, so it is the store in use at
// that moment.
engine::Store& prefs() { return engine::Storage::current().preferences(); }

TEST(PrefCipher, KnownDigestsAndRoundTrips) {
    EXPECT_EQ(config::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(config::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Lengths 0 to 6 go through each amount of padding: none, one and two '=' signs.
    for (const char* bytes : {"", "f", "fo", "foo", "foob", "fooba", "foobar"})
        EXPECT_EQ(config::fromBase64(config::toBase64(bytes)), std::string(bytes));
    EXPECT_EQ(config::toBase64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(config::toBase64("fo"), "Zm8=");
    // The four are refused for different reasons: a length that is no multiple of four, padding
    // before the end, too much padding, and a character outside the alphabet.
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!mFy"}) EXPECT_FALSE(config::fromBase64(bad)) << bad;

    // Texts with characters of one, two, three and four bytes, one beyond the first plane.
    const std::string mixed = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x90\x8D";
    // Counted in bytes: three characters take one 16-bit unit each and the last a surrogate pair,
    // so five units make 10.
    EXPECT_EQ(config::utf8ToUtf16(mixed).size(), 10u);
    EXPECT_EQ(config::utf16ToUtf8(config::utf8ToUtf16(mixed)), mixed);
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end.
    EXPECT_FALSE(config::utf16ToUtf8(std::string("\x00\xD8", 2)));  // a lone surrogate

    const config::PrefKey k = config::derivePrefKey("password", "salt of eight", 10);
    // Differs from the first password in its last letter only.
    const config::PrefKey other = config::derivePrefKey("passwore", "salt of eight", 10);
    // Covers an empty text and one of 100 characters, which is longer than a single cipher block.
    for (const std::string& text : {std::string(), std::string("5000"), mixed, std::string(100, 'x')}) {
        const std::string sealed = config::encipherText(k, text);
        EXPECT_EQ(config::decipherText(k, sealed), text);
        // A wrong key may fail outright or give other text; what it may not give is the original.
        EXPECT_NE(config::decipherText(other, sealed), text);
    }
}

TEST_F(PlayerPrefsTest, EveryKindComesBackAsItWasWrittenInBothForms) {
    // The prefix keeps the keys of the two passes apart, so both forms stay in the store for the
    // raw checks after the loop.
    for (bool scrambled : {false, true}) {
        CPlayerPrefs::useRijndael(scrambled);
        const std::string p = scrambled ? "on." : "off.";
        CPlayerPrefs::SetInt(p + "int", -12345);
        CPlayerPrefs::SetInt(p + "max", INT32_MAX);
        CPlayerPrefs::SetBool(p + "yes", true);
        CPlayerPrefs::SetBool(p + "no", false);
        CPlayerPrefs::SetFloat(p + "tenth", 0.1f);
        // The smallest normal float and, next, the largest one: both need enough digits in the
        // text to come back bit for bit.
        CPlayerPrefs::SetFloat(p + "small", 1.17549435e-38f);
        CPlayerPrefs::SetFloat(p + "big", 3.40282347e+38f);
        CPlayerPrefs::SetString(p + "name", "Layla 小鹿 ليلى");
        CPlayerPrefs::SetString(p + "empty", "");
        CPlayerPrefs::SetDouble(p + "stamp", 1700000000.123456789);
        EXPECT_EQ(CPlayerPrefs::GetInt(p + "int"), -12345);
        EXPECT_EQ(CPlayerPrefs::GetInt(p + "max"), INT32_MAX);
        EXPECT_TRUE(CPlayerPrefs::GetBool(p + "yes"));
        EXPECT_FALSE(CPlayerPrefs::GetBool(p + "no", true));
        EXPECT_EQ(CPlayerPrefs::GetFloat(p + "tenth"), 0.1f);
        EXPECT_EQ(CPlayerPrefs::GetFloat(p + "small"), 1.17549435e-38f);
        EXPECT_EQ(CPlayerPrefs::GetFloat(p + "big"), 3.40282347e+38f);
        EXPECT_EQ(CPlayerPrefs::GetString(p + "name"), "Layla 小鹿 ليلى");
        // A stored empty text is a value, not a missing key, so the default "x" must not appear.
        EXPECT_EQ(CPlayerPrefs::GetString(p + "empty", "x"), "");
        EXPECT_EQ(CPlayerPrefs::GetDouble(p + "stamp"), 1700000000.123456789);
        EXPECT_EQ(CPlayerPrefs::GetInt(p + "absent", 9), 9);
        EXPECT_EQ(CPlayerPrefs::GetString(p + "absent", "d"), "d");
        EXPECT_FALSE(CPlayerPrefs::HasKey(p + "absent"));
        EXPECT_TRUE(CPlayerPrefs::HasKey(p + "int"));
    }
    // Plain forms are the platform's int and decimal text; scrambled ones are cipher text, but
    // doubles stay readable.
    EXPECT_EQ(prefs().get("off.int"), engine::Store::Value(-12345));
    // The text is the shortest that reads back as the same float, not 0.100000001.
    EXPECT_EQ(prefs().getString("off.tenth"), "0.1");
    for (const char* key : {"on.int", "on.yes", "on.tenth", "on.name"}) {
        const std::string stored = prefs().getString(key);
        // One 16-byte block is 24 characters long in Base64, so even a single digit takes at least
        // that much room.
        EXPECT_GE(stored.size(), 24u) << key;
        EXPECT_EQ(stored.find("0.1"), std::string::npos);
        EXPECT_EQ(stored.find("Layla"), std::string::npos);
    }
    // rfind with position 0 tests for a prefix: the double is legible although scrambling was on.
    EXPECT_EQ(prefs().getString("on.stamp").rfind("1700000000.12", 0), 0u);
    EXPECT_EQ(warningsAndErrors(), 0);
}

TEST_F(PlayerPrefsTest, AValueInTheOtherFormIsStillRead) {
    // Written plain before scrambling came on, then read with it on; and the other way round.
    CPlayerPrefs::SetFloat("coin", 1234.5f);
    CPlayerPrefs::SetInt("level", 7);
    CPlayerPrefs::SetString("name", "Omar");
    CPlayerPrefs::useRijndael(true);
    // The default differs from the stored amount, so falling back to it would be noticed.
    EXPECT_EQ(CPlayerPrefs::GetFloat("coin", 5000), 1234.5f);
    EXPECT_EQ(CPlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(CPlayerPrefs::GetString("name"), "Omar");
    CPlayerPrefs::SetFloat("ruby", 3);
    CPlayerPrefs::SetBool("rate_game", true);
    CPlayerPrefs::useRijndael(false);
    EXPECT_EQ(CPlayerPrefs::GetFloat("ruby"), 3);
    EXPECT_TRUE(CPlayerPrefs::GetBool("rate_game"));
    // Values that other code keeps in the store's own types read too.
    prefs().setFloat("native", 2.5f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("native"), 2.5f);
    EXPECT_EQ(warningsAndErrors(), 0);
}

TEST_F(PlayerPrefsTest, AValueThatCannotBeReadGivesTheDefaultAndOneLine) {
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetFloat("speed", 12);
    // Cipher text of another key, plain garbage, and a text where a number should be.
    prefs().setString("coin", prefs().getString("speed"));
    prefs().setString("ruby", "not a number");
    prefs().setInt("name", 3);
    // Reads three times, as a screen does that asks in each frame; the complaint must come once
    // for each key and not once for each read.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(CPlayerPrefs::GetFloat("coin", 5000), 5000);
        EXPECT_EQ(CPlayerPrefs::GetFloat("ruby", 0), 0);
        EXPECT_EQ(CPlayerPrefs::GetString("name", "player"), "player");
    }
    EXPECT_EQ(logged("\"coin\" cannot be read"), 1);
    EXPECT_EQ(logged("\"ruby\" cannot be read"), 1);
    EXPECT_EQ(logged("\"name\" cannot be read"), 1);
    // After a good value was written and read, a new failure is news again, so the garbage below
    // brings a second line.
    CPlayerPrefs::SetFloat("coin", 10);
    EXPECT_EQ(CPlayerPrefs::GetFloat("coin", 5000), 10);
    prefs().setString("coin", "@@@@");
    EXPECT_EQ(CPlayerPrefs::GetFloat("coin", 5000), 5000);
    EXPECT_EQ(logged("\"coin\" cannot be read"), 2);
}

TEST_F(PlayerPrefsTest, BoolsAndDoublesAtTheirEdges) {
    prefs().setInt("two", 2);
    // A stored 2 is neither true nor a reason to use the default: the answer is false although the
    // caller passed true.
    EXPECT_FALSE(CPlayerPrefs::GetBool("two", true));
    EXPECT_TRUE(CPlayerPrefs::GetBool("absent", true));
    prefs().setString("blank", "");
    // An empty text under a double reads as 0, whereas a missing key would give the 7.
    EXPECT_EQ(CPlayerPrefs::GetDouble("blank", 7), 0);
}

// A numeric punctuation with a comma, as a German locale has.
struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(PlayerPrefsTest, FloatsReadBackExactlyWhateverTheLocale) {
    // The locale takes ownership of the new facet. Being global it reaches each conversion that
    // consults it, so a comma could get into the stored text or end the reading of "0.1" early.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Awkward values: 1/3 needs nine digits, 16777217 has no float of its own and becomes
    // 16777216, and 1e-45f is the smallest float above zero.
    std::vector<float> values = {0.1f, 1.0f / 3, 5000.25f, -0.0f, 16777217.0f, 1e-45f, 123456.789f};
    for (std::size_t i = 0; i < values.size(); ++i) {
        CPlayerPrefs::SetFloat(fmt::format("f{}", i), values[i]);
        // Dividing by 7.0 gives doubles that mostly do not fit a float, so a detour through float
        // would be noticed.
        CPlayerPrefs::SetDouble(fmt::format("d{}", i), values[i] / 7.0);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(CPlayerPrefs::GetFloat(fmt::format("f{}", i)), values[i]);
        EXPECT_EQ(CPlayerPrefs::GetDouble(fmt::format("d{}", i)), values[i] / 7.0);
        EXPECT_EQ(prefs().getString(fmt::format("f{}", i)).find(','), std::string::npos);
    }
    // The locale belongs to the whole process and would otherwise stay for the tests that follow.
    std::locale::global(before);
}

TEST_F(PlayerPrefsTest, EachKeyHasAPasswordOfItsOwn) {
    // The password is the MD5 of the key's name followed by the salt in decimal.
    EXPECT_EQ(CPlayerPrefs::passwordFor("coin"),
              config::md5Hex(fmt::format("coin{}", CPlayerPrefs::salt.get())));
    EXPECT_NE(CPlayerPrefs::passwordFor("coin"), CPlayerPrefs::passwordFor("ruby"));
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetFloat("coin", 1);
    CPlayerPrefs::SetFloat("ruby", 1);
    // The same amount under two keys must look different, so entries cannot be matched by
    // comparing them.
    EXPECT_NE(prefs().getString("coin"), prefs().getString("ruby"));
    // Another salt is another cipher: what was written under the old one no longer reads.
    CPlayerPrefs::salt = 42;
    // The entry itself is untouched; only the derived password changed, and the read ends at the
    // default.
    EXPECT_EQ(CPlayerPrefs::GetFloat("coin", 5000), 5000);
}

}  // namespace
