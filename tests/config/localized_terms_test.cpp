/*
 * Checks the table of interface terms from three sides: the accessor names built from the English
 * texts, the text returned for the current device language, and how completely the tables are
 * translated. Terms have generated accessors, while captions are reached through Get alone. The
 * language is global to the process, so a small guard sets it for one scope.
 */
#include "config/localized_terms.hpp"

#include "config/terms_table.hpp"
#include "engine/platform/device.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Sets the device language for a scope and resets it at the end. It does not remember the language
// before it, so guards follow one another and are not nested.
struct Language {
    explicit Language(const char* code) { engine::Device::setLanguage(code); }
    ~Language() { engine::Device::setLanguage(""); }
};

TEST(LocalizedTerms, EveryAccessorIsNamedAfterItsTermAndNoTwoClash) {
    std::set<std::string> names;
    int count = 0;
// BRACKENLOOP_TERMS applies this to each accessor and its term; #name turns the accessor into
// text, to be compared with the name computed from the term.
#define CHECK_TERM(name, term)                                    \
    EXPECT_EQ(LocalizedTerms::accessorName(term), #name) << term; \
    names.insert(#name);                                          \
    ++count;
    BRACKENLOOP_TERMS(CHECK_TERM)
#undef CHECK_TERM
    EXPECT_EQ(count, 145);
    // A set drops repeats, so 145 names for 145 terms means that no two terms share an accessor.
    EXPECT_EQ(names.size(), 145u);
    EXPECT_EQ(LocalizedTerms::all().size(), 145u);
    // Each character that cannot stand in an identifier becomes one underscore, so "! " gives two.
    // A leading digit gets one put before it.
    EXPECT_EQ(LocalizedTerms::accessorName("Congratulation! Relive"), "Congratulation__Relive");
    EXPECT_EQ(LocalizedTerms::accessorName("12 kinds of skin"), "_12_kinds_of_skin");
}

TEST(LocalizedTerms, AnAccessorFollowsTheLanguageOfTheMoment) {
    {
        Language en("en");
        EXPECT_EQ(LocalizedTerms::Not_enough_rubies_(), "Not enough rubies!");
        // The typographic apostrophe takes three bytes in UTF-8 but gives a single underscore in
        // the accessor.
        EXPECT_EQ(LocalizedTerms::don_t_give_up__keep_on_going_(), "don’t give up, keep on going.");
    }
    {
        Language zh("zh");
        EXPECT_EQ(LocalizedTerms::Not_enough_rubies_(), "红宝石不足！");
        EXPECT_EQ(LocalizedTerms::Get("Kill", true, 20), "击杀");
        // Font names have no translation and show as they are, as does a text the game does not know.
        EXPECT_EQ(LocalizedTerms::Arial(), "Arial");
        EXPECT_EQ(LocalizedTerms::Get("no such term"), "no such term");
    }
    Language ar("ar");
    EXPECT_EQ(LocalizedTerms::Kill(), "قتل");
    EXPECT_NE(LocalizedTerms::Free(), LocalizedTerms::Get("Ruby"));
}

TEST(LocalizedTerms, EveryTranslationBelongsToATermAndAlmostEveryTermHasOne) {
    // Holds views, not copies, so the table's text must outlive the set.
    std::set<std::string_view> translated;
    for (const auto& t : config::terms::translations()) {
        EXPECT_TRUE(LocalizedTerms::has(t.english)) << t.english;
        EXPECT_FALSE(t.chinese.empty() || t.arabic.empty()) << t.english;
        // insert() reports false for an English text already seen, which catches a term translated
        // twice.
        EXPECT_TRUE(translated.insert(t.english).second) << t.english;
    }
    std::set<std::string_view> missing;
    for (std::string_view term : LocalizedTerms::all())
        if (!translated.count(term)) missing.insert(term);
    // Only the two font names may lack a translation, which leaves 143 translated terms out of
    // 145.
    EXPECT_EQ(missing, (std::set<std::string_view>{"Arial", "huawen"}));
}

}  // namespace

TEST(LocalizedTerms, ScreenCaptionsAreTranslatedLikeTermsAndNeverShadowOne) {
    std::set<std::string_view> seen;
    for (const auto& c : config::terms::captions()) {
        // A caption that is also a term would have two translations competing for one English
        // text.
        EXPECT_FALSE(LocalizedTerms::has(c.english)) << c.english << " is already a term";
        EXPECT_FALSE(c.chinese.empty() || c.arabic.empty()) << c.english;
        EXPECT_TRUE(seen.insert(c.english).second) << c.english;
    }
    Language zh("zh");
    // Get() finds captions although has() denies them, and terms still resolve beside them.
    EXPECT_EQ(LocalizedTerms::Get("Resume"), "继续");
    EXPECT_EQ(LocalizedTerms::Get("Kill"), "击杀");
}
