// What the server keeps for a player and answers about it: records and rank positions, the rank
// lists, names, coins and skins, chat and the bot names.
#include "standins/server/baseapp.hpp"
#include "standins/server/catalogue.hpp"
#include "standins/server/log.hpp"
#include "standins/server/messages.hpp"
#include "standins/server/store.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace server {

namespace {

constexpr int kRankListLength = 50;
// The most coins one call may add: far more than any reward, far less than an overflow.
constexpr std::int64_t kMaxGoldPerCall = 100000;

}  // namespace

void Baseapp::loadRecords(Avatar& a) {
    for (const RecordKey& k : recordKeys()) {
        a.records[std::string(k.best)] = static_cast<std::int32_t>(store_.record(a.row.dbid, k.key));
        if (!k.rank.empty()) a.records[std::string(k.rank)] = store_.rankOf(a.row.dbid, k.key);
    }
}

void Baseapp::record(Session& s, const std::string& key, std::int64_t value) {
    const RecordKey* k = recordKey(key);
    // Entries, levels and Royale places are reported too, but nothing ranks them.
    if (!k) return;
    if (value < 0 || value > INT32_MAX) {
        logLine(fmt::format("record {} of {} refused", key, value));
        return;
    }
    Avatar& av = *s.avatar;
    if (!store_.raiseRecord(av.row.dbid, k->key, value)) return;
    loadRecords(av);
    std::vector<std::string_view> changed = {k->best};
    for (const RecordKey& r : recordKeys())
        if (!r.rank.empty()) changed.push_back(r.rank);
    relay(s, changed);
}

void Baseapp::sendUserRecord(Session& s, const Args& a) { record(s, textArg(a, 0), intArg(a, 1)); }
void Baseapp::sendUserRecordToBase(Session& s, const Args& a) { record(s, textArg(a, 0), intArg(a, 1)); }

void Baseapp::reqRankList(Session& s, const Args& a) {
    const std::string& type = textArg(a, 0);
    if (!recordKey(type)) {
        logLine(fmt::format("no rank list {}", type));
        return;
    }
    const std::vector<RankRow> rows = store_.top(type, kRankListLength);
    ClientCall call("Avatar", s.avatar->eid, "onReqRankList");
    call.args().str(type).u32(static_cast<std::uint32_t>(rows.size()));
    for (const RankRow& r : rows) call.args().blob(r.name).str(std::to_string(r.value));
    s.conn->send(call.message());
}

void Baseapp::updateUserName(Session& s, const Args& a) {
    const std::string& name = textArg(a, 0);
    if (!validText(name, kMaxNameBytes)) {
        logLine(fmt::format("name of {} bytes refused", name.size()));
        return;
    }
    Avatar& av = *s.avatar;
    store_.setName(av.row.dbid, name);
    av.row.name = name;
    relay(s, {"name"});
    ClientCall call("Avatar", av.eid, "onUpdateUserName");
    call.args().blob(name);
    s.conn->send(call.message());
}

void Baseapp::reqEnemyName(Session& s, const Args&) {
    ClientCall call("Avatar", s.avatar->eid, "onReqEnemyName");
    call.args().u32(static_cast<std::uint32_t>(botNames().size()));
    for (std::string_view n : botNames()) call.args().blob(n);
    s.conn->send(call.message());
}

void Baseapp::reqChatHistory(Session& s, const Args&) {
    const std::vector<std::string> lines = store_.chat(kChatHistory);
    ClientCall call("Avatar", s.avatar->eid, "onReqChatHistory");
    call.args().u32(static_cast<std::uint32_t>(lines.size()));
    for (const std::string& l : lines) call.args().blob(l);
    s.conn->send(call.message());
}

// A line comes as "[name]say:  text". The server puts the sender's own name in front, so that
// nobody speaks under another's name, and hands the line to everybody online.
void Baseapp::sendChatMsg(Session& s, const Args& a) {
    static constexpr std::string_view kMarker = "]say:  ";
    const std::string& sent = textArg(a, 0);
    std::string_view text = sent;
    if (const auto at = text.find(kMarker); !text.empty() && text[0] == '[' && at != std::string_view::npos)
        text.remove_prefix(at + kMarker.size());
    if (!validText(std::string(text), kMaxChatBytes) || sent.size() > kMaxChatBytes + kMaxNameBytes + 16) {
        logLine(fmt::format("chat line of {} bytes refused", sent.size()));
        return;
    }
    const std::string line = "[" + s.avatar->row.name + std::string(kMarker) + std::string(text);
    store_.addChat(line, kChatHistory);
    for (auto& [serial, other] : sessions_) {
        if (!other->avatar) continue;
        ClientCall call("Avatar", other->avatar->eid, "onSendChatMsg");
        call.args().blob(line);
        other->conn->send(call.message());
    }
}

void Baseapp::publicCall(Session& s, std::string_view name, std::string_view data) {
    ClientCall call("Avatar", s.avatar->eid, "onPublicAvatarRPC");
    call.args().str(name).str(data);
    s.conn->send(call.message());
}

void Baseapp::sendConfiguration(Session& s) {
    for (const ConfigCall& c : configurationCalls()) {
        if (c.name != "serverInitAdmobKey")
            publicCall(s, c.name, c.data);
        else if (!advertKey_.empty())
            publicCall(s, c.name, advertKey_);
    }
}

// Only plain decimal digits, no sign, no blanks: anything else is refused.
void Baseapp::addGoldMoney(Session& s, const Args& a) {
    const std::string& data = textArg(a, 0);
    std::int64_t amount = 0;
    const auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), amount);
    const bool digitsOnly = !data.empty() && data[0] != '-' && data[0] != '+';
    if (!digitsOnly || ec != std::errc() || end != data.data() + data.size() || amount <= 0 ||
        amount > kMaxGoldPerCall) {
        logLine(fmt::format("coin amount '{}' refused", data.substr(0, 32)));
        return;
    }
    Avatar& av = *s.avatar;
    av.row.gold = store_.addGold(av.row.dbid, static_cast<std::int32_t>(amount));
    relay(s, {"goldMoney"});
}

void Baseapp::buySkin(Session& s, const Args& a) {
    const std::string& skin = textArg(a, 0);
    Avatar& av = *s.avatar;
    auto answer = [&](int result, std::string_view text) {
        publicCall(s, "onBuySkin", nlohmann::json{{"result", result}, {"msg", text}}.dump());
    };
    const std::optional<std::int32_t> price = skinPrice(skin);
    if (!price) {
        logLine(fmt::format("'{}' asked for a skin that does not exist", av.row.name));
        return answer(0, "No such skin!");
    }
    switch (store_.buySkin(av.row.dbid, skin, *price)) {
        case Purchase::Bought: break;
        case Purchase::NotEnoughCoins: return answer(0, "Not enough coins!");
        case Purchase::AlreadyOwned: return answer(0, "You own this skin already!");
        case Purchase::NoAvatar: return answer(0, "No such player!");
    }
    if (auto row = store_.avatar(av.row.dbid)) av.row = std::move(*row);
    relay(s, {"goldMoney", "hadSkinListJson"});
    answer(1, "OK");
}

void Baseapp::setUseSkin(Session& s, const Args& a) {
    const std::string& skin = textArg(a, 0);
    Avatar& av = *s.avatar;
    if (std::find(av.row.skins.begin(), av.row.skins.end(), skin) == av.row.skins.end()) {
        logLine(fmt::format("'{}' cannot wear a skin it does not own", av.row.name));
        return;
    }
    store_.setUseSkin(av.row.dbid, skin);
    av.row.useSkin = skin;
    relay(s, {"useSkin"});
}

// The game-over wheel gives a skin away; the wheel itself turns in the game.
void Baseapp::getLuckSkin(Session& s, const Args& a) {
    const std::string& skin = textArg(a, 0);
    if (!skinPrice(skin)) return;
    Avatar& av = *s.avatar;
    if (!store_.grantSkin(av.row.dbid, skin)) return;
    av.row.skins.push_back(skin);
    relay(s, {"hadSkinListJson"});
}

// The game plays the relive out itself; the server keeps the count in its log.
void Baseapp::relive(Session& s, const Args& a) {
    logLine(fmt::format("'{}' lives again (type {})", s.avatar->row.name, intArg(a, 0)));
}

void Baseapp::rateInGooglePlay(Session& s, const Args& a) {
    if (textArg(a, 0) != "1") {
        logLine(fmt::format("rating '{}' refused", textArg(a, 0).substr(0, 32)));
        return;
    }
    logLine(fmt::format("'{}' opened the store page to rate the game", s.avatar->row.name));
}

// The video's reward comes through its own call (coins, or the relive in the game); this is the
// report that a video was watched to the end.
void Baseapp::onFinishRewardedVideo(Session& s, const Args& a) {
    const std::string& type = textArg(a, 0);
    if (type != "realiveType" && type != "jinbiType") {
        logLine(fmt::format("video report '{}' refused", type.substr(0, 32)));
        return;
    }
    logLine(fmt::format("'{}' watched a video ({})", s.avatar->row.name, type));
}

}  // namespace server
