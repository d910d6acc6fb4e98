// The advert settings that the server sends after log-in, as "|"-separated whole numbers.
#include "shell/services/admob_dlg.hpp"

#include "engine/core/log.hpp"
#include "shell/services/service_links.hpp"

#include <charconv>
#include <string_view>
#include <vector>

using shell::links;

namespace {

using engine::Log;

std::string_view trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: for "  5 " first and last are both 2, and the
    // length is 1. The result is a view into the caller's text, which must outlive it.
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Empty fields are kept, so positions never shift: "3| 10||" gives "3", "10", "" and "". An empty
// text gives one empty field, so the result is never empty.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> out;
    text = trim(text);
    for (;;) {
        const auto bar = text.find('|');
        // For the last field bar is npos, and substr then takes all that remains.
        out.push_back(trim(text.substr(0, bar)));
        if (bar == std::string_view::npos) return out;
        text.remove_prefix(bar + 1);
    }
}

// A decimal whole number, with an optional sign, and nothing else.
bool wholeNumber(std::string_view s, int& out) {
    // from_chars accepts a minus but no plus, so one plus is removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end test refuses trailing text such as "12a", and the error code refuses numbers too
    // large for an int.
    return ec == std::errc() && end == s.data() + s.size();
}

void setLinked(const std::function<void(int)>& link, const char* what, int value) {
    // Calling an empty std::function would throw, so a missing link is logged instead.
    if (link)
        link(value);
    else
        Log::warnf("{} is not linked; {} not set", what, value);
}

}  // namespace

void AdmobDlg::serverInitAllAdmobTimeConfig(const std::string& cData) {
    const auto fields = fieldsOf(cData);
    // A short string is refused whole, before any setting changes; fields after the seventh are
    // ignored.
    if (fields.size() < 7) {
        Log::error("serverInitAllAdmobTimeConfig error: " + cData);
        return;
    }
    // The order here is the order of the fields in the server's string.
    engine::ClassState<int>* settings[] = {&iMinShowInterstitialGameCnt,  &iShowInterstitialInterval,
                                           &iRequestInterstitialInterval, &iLoadVideoInterval,
                                           &iShowBannerInterval,          &iMinAutoUpdateAdInterval,
                                           &iAfterVideoOverInterval};
    for (std::size_t i = 0; i < 7; ++i) {
        int value = 0;
        // A field that is no number ends the parse there; the fields before it stay set.
        if (!wholeNumber(fields[i], value)) {
            Log::errorf("serverInitAllAdmobTimeConfig: field {} is no whole number: {}", i + 1, cData);
            return;
        }
        // A negative number leaves its setting as it was, so the server can skip a field with -1
        // and still set those after it.
        if (value >= 0) *settings[i] = value;
    }
    Log::info("serverInitAllAdmobTimeConfig Set: " + cData);
}

// No minimum length: "60|120" sets the first two values and leaves the others alone. An unreadable
// field ends the parse even at a position that is not used, with the earlier fields already set.
void AdmobDlg::serverInitNewbeeAdsConfig(const std::string& cData) {
    const auto fields = fieldsOf(cData);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        int value = 0;
        if (!wholeNumber(fields[i], value)) {
            Log::errorf("serverInitNewbeeAdsConfig: field {} is no whole number: {}", i + 1, cData);
            return;
        }
        if (value < 0) continue;
        switch (i) {
            case 0: iNewbeeShowAdsTime1 = value; break;
            case 1: iNewbeeShowAdsTime2 = value; break;
            case 2: setLinked(links->setCanCommentMinGameCnt, "canCommentMinGameCnt", value); break;
            case 3: iShowInterstitialProtectInterval = value; break;
            case 4:
                setLinked(links->setMinCommentClassicModeLength, "iMinCommentClassicModeLength", value);
                break;
            case 5:
                setLinked(links->setMinCommentPveRoyaleModeRank, "iMinCommentPveRoyaleModeRank", value);
                break;
            case 6: iColorModeShowFreeSkinInterval = value; break;
            default: break;  // read, and not used
        }
    }
    Log::info("serverInitNewbeeAdsConfig Set: " + cData);
}
