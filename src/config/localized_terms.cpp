/*
 * Looks up a term's text for the device language in a map built once from the translation tables,
 * and falls back to the English term itself. The language is read anew on each call, so a change
 * shows at the next lookup. Beside this it lists the known terms and derives accessor names from
 * them.
 */
#include "config/localized_terms.hpp"

#include "config/terms_table.hpp"
#include "engine/platform/device.hpp"

#include <map>

namespace {

const std::map<std::string_view, const config::terms::Translation*>& byTerm() {
    static const auto table = [] {
        std::map<std::string_view, const config::terms::Translation*> m;
        // emplace keeps the first entry for a key, so a translation wins over a caption with the
        // same English text. The map holds views and pointers into both tables, which must
        // therefore stay in place.
        for (const auto& t : config::terms::translations()) m.emplace(t.english, &t);
        for (const auto& t : config::terms::captions()) m.emplace(t.english, &t);
        return m;
    }();
    return table;
}

}  // namespace

std::string LocalizedTerms::Get(std::string_view Term) {
    const std::string language = engine::Device::language();
    if (language == "en") return std::string(Term);
    auto it = byTerm().find(Term);
    if (it == byTerm().end()) return std::string(Term);
    // Any language other than Chinese or Arabic yields an empty view here, which the return below
    // turns into the English term.
    const std::string_view text = language == "zh"   ? it->second->chinese
                                  : language == "ar" ? it->second->arabic
                                                     : std::string_view();
    return std::string(text.empty() ? Term : text);
}

std::string LocalizedTerms::Get(std::string_view Term, bool /*FixForRTL*/) { return Get(Term); }
std::string LocalizedTerms::Get(std::string_view Term, bool /*FixForRTL*/, int /*maxLineLengthForRTL*/) {
    return Get(Term);
}

const std::vector<std::string_view>& LocalizedTerms::all() {
#define BRACKENLOOP_TERM_TEXT(name, term) term,
    static const std::vector<std::string_view> terms = {BRACKENLOOP_TERMS(BRACKENLOOP_TERM_TEXT)};
#undef BRACKENLOOP_TERM_TEXT
    return terms;
}

// The match is exact, including case: "Free" and "FREE" are separate terms.
bool LocalizedTerms::has(std::string_view term) {
    static const auto known = [] {
        std::map<std::string_view, bool> m;
        for (std::string_view t : all()) m.emplace(t, true);
        return m;
    }();
    return known.count(term) > 0;
}

std::string LocalizedTerms::accessorName(std::string_view term) {
    std::string name;
    for (std::size_t i = 0; i < term.size();) {
        const auto c = static_cast<unsigned char>(term[i]);
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // The three-byte apostrophe in "don’t" becomes a single "_", giving "don_t".
        name += keep ? static_cast<char>(c) : '_';
        // One "_" for a whole character, however many bytes it takes.
        std::size_t n = c < 0x80             ? 1
                        : (c & 0xE0) == 0xC0 ? 2
                        : (c & 0xF0) == 0xE0 ? 3
                        : (c & 0xF8) == 0xF0 ? 4
                                             : 1;
        i += n;
    }
    // Done before the cut, so the added "_" counts towards the 50 characters: "12 kinds of skin"
    // becomes "_12_kinds_of_skin".
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') name.insert(name.begin(), '_');
    if (name.size() > 50) name.resize(50);
    return name;
}
