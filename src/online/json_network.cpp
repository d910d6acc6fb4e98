/*
 * Turns each call into a JSON text, posts it from a thread of its own and acts on the answer back
 * in a routine of the component. post writes the text and starts postRoutine, which waits for the
 * shared Request to finish, hands the reply's body to handleReply and then calls the caller's
 * Done. Only the HTTP exchange runs on the other thread; the save data is left to the routine. A
 * reply is told by its own "func", not by the request that caused it, so requests may overlap and
 * finish in any order.
 */
#include "online/json_network.hpp"

#include "config/game_save_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/object/game_object.hpp"
#include "netclient/thread_start.hpp"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Replies are read in the order their members were written.
using json = nlohmann::ordered_json;

// The transport's own limits; there is no retry beyond them.
constexpr std::chrono::seconds kConnectTimeout{5};
constexpr std::chrono::seconds kReadTimeout{10};

struct Reply {
    std::string body;
    std::string error;  // empty when the request went through
};

// The client is made anew for each call, so requests running on different threads share no
// connection.
Reply postNow(const std::string& host, int port, const std::string& body) {
    httplib::Client client(host, port);
    client.set_connection_timeout(kConnectTimeout);
    client.set_read_timeout(kReadTimeout);
    client.set_write_timeout(kReadTimeout);
    auto result = client.Post("/", body, "application/json");
    if (!result) return {{}, httplib::to_string(result.error())};
    Reply reply{result->body, {}};
    // Any other status is reported, yet the body is kept: a 404 gives "HTTP status 404" together
    // with whatever text came with it, and postRoutine still passes that on to handleReply.
    if (result->status < 200 || result->status >= 300)
        reply.error = "HTTP status " + std::to_string(result->status);
    return reply;
}

// One request on a thread of its own. The game polls it and may leave it unanswered, as at a quit;
// the thread then finishes alone with what it owns and this, which it shares.
struct Request {
    // The release store and the acquire load in postRoutine make this flag publish `reply`, which
    // is a plain member without a lock.
    std::atomic<bool> finished{false};
    Reply reply;  // written before `finished`, read after it
};

std::shared_ptr<Request> postInBackground(std::string host, int port, std::string body) {
    auto request = std::make_shared<Request>();
    try {
        // The thread owns host and body and shares only the request, so it does not touch the
        // component, which may be gone by the time the thread ends.
        Net::ThreadStart::start(Net::ThreadStart::Kind::Request, [request, host = std::move(host), port,
                                                                  body = std::move(body)] {
            request->reply = postNow(host, port, body);
            request->finished.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error& e) {
        // Answered at once, as a service that cannot be reached.
        request->reply.error = std::string("the request could not start: ") + e.what();
        request->finished.store(true, std::memory_order_release);
    }
    return request;
}

// A decimal integer of 32 bits, from a JSON text or number.
std::optional<int> integerOf(const json& v) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        // 3000000000 fits a long long but not an int, so it is refused rather than cut down.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!v.is_string()) return std::nullopt;
    const std::string& text = v.get_ref<const std::string&>();
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be the number: "17" gives 17, while "17a" stops early, "+17" has a
    // sign that from_chars does not take and "2147483648" overflows, so these three give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// Texts that are no UTF-8 go out with the replacement mark; a JSON writer never fails on them.
std::string dumped(const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string textOf(const json& v) { return v.is_string() ? v.get<std::string>() : dumped(v); }

}  // namespace

void JsonNetwork::awake() {
    // The first component to wake stays the instance; while the flag is set, a later one returns
    // before it could take that place.
    if (bInit) return;
    bInit = true;
    _instance = engine::Ref<JsonNetwork>(this);
    gameObject().dontDestroyOnLoad();
}

void JsonNetwork::post(nlohmann::ordered_json body, Done done) {
    const std::string text = dumped(body);
    if (URL->empty()) {
        engine::Log::info("rank service: no host is set, so " + body["func"].get<std::string>() +
                          " is not sent");
        return;
    }
    startRoutine(postRoutine(text, std::move(done)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
engine::Routine JsonNetwork::postRoutine(std::string body, Done done) {
    ++pending_;
    const std::shared_ptr<Request> request = postInBackground(URL.get(), port.get(), std::move(body));
    co_await engine::WaitUntil{[&request] { return request->finished.load(std::memory_order_acquire); }};
    --pending_;
    const Reply answer = request->reply;
    if (!answer.error.empty()) engine::Log::error("rank service: " + answer.error);
    // The reply is applied before done runs, so the callback can already read the new save data.
    // After a failed connection the body is empty.
    handleReply(answer.body);
    if (done) done(answer.error);
}

void JsonNetwork::handleReply(const std::string& text) {
    // The service may answer any bytes; a stray one or a lone escaped surrogate in a name costs
    // that character, not the reply.
    const json reply = json::parse(engine::validJsonText(text), nullptr, false);
    // Exceptions are turned off in the parse, so broken text comes back as discarded and is
    // dropped here without a word.
    if (reply.is_discarded() || !reply.is_object()) return;
    const auto func = reply.find("func");
    if (func == reply.end() || !func->is_string()) return;
    const std::string& name = func->get_ref<const std::string&>();

    if (name == "ret_regist_id") {
        const auto id = reply.find("lastId");
        if (id == reply.end() || !id->is_number_integer()) return;
        const auto last = integerOf(*id);
        if (!last) return;
        GameSaveData::id = *last;
        GameSaveData::Save();
    } else if (name == "ret_get_rank_data") {
        // The list itself is not kept; the game's rank lists come from the game server.
        if (!reply.contains("key") || !reply.contains("rankData")) return;
        GameSaveData::Save();
    } else if (name == "ret_get_name_data") {
        const auto names = reply.find("nameData");
        if (names == reply.end() || !names->is_object()) return;
        for (const auto& [key, value] : names->items()) {
            const auto id = integerOf(json(key));
            // One key that is no integer ends the reply: names already copied stay in memory, but
            // this call does not save them.
            if (!id) return;
            GameSaveData::dicNameData.get()[*id] = textOf(value);
        }
        GameSaveData::Save();
    } else if (name == "ret_get_my_rank_data") {
        const auto ranks = reply.find("myRankData");
        if (ranks == reply.end() || !ranks->is_object()) return;
        static const std::pair<const char*, engine::ClassState<int>*> kRanks[] = {
            {"classicKill", &GameSaveData::classicKillRank},
            {"limitKill", &GameSaveData::limitKillRank},
            {"classicLength", &GameSaveData::classicLengthRank},
            {"limitLength", &GameSaveData::limitLengthRank},
        };
        for (const auto& [key, field] : kRanks) {
            const auto it = ranks->find(key);
            // A rank the reply leaves out keeps its old value, whereas an unreadable one ends the
            // pass before Save.
            if (it == ranks->end()) continue;
            const auto value = integerOf(*it);
            if (!value) return;
            *field = *value;
        }
        GameSaveData::Save();
    }
}

void JsonNetwork::regist_id() {
    // nlohmann reads such braces as an object, not an array, because every element is a pair that
    // starts with a text.
    post({{"func", "regist_id"},
          {"id", GameSaveData::id.get()},
          {"name", GameSaveData::cPlayerName.get()},
          {"limitKill", GameSaveData::maxLimitKill.get()},
          {"limitLength", GameSaveData::maxLimitLength.get()},
          {"classicKill", GameSaveData::maxClassicKill.get()},
          {"classicLength", GameSaveData::maxClassicLength.get()}});
}

void JsonNetwork::update_user_name() {
    post({{"func", "update_user_name"},
          {"id", GameSaveData::id.get()},
          {"name", GameSaveData::cPlayerName.get()}});
}

void JsonNetwork::update_user_data(const std::string& cKey, int iValue) {
    nlohmann::ordered_json body{{"func", "update_user_data"},
                                {"id", GameSaveData::id.get()},
                                {"name", GameSaveData::cPlayerName.get()}};
    // The body keeps insertion order, so ("limitKill", 12) adds "limitKill":12 at the end. A key
    // of "id" or "name" would overwrite that member instead.
    body[cKey] = iValue;
    post(std::move(body));
}

void JsonNetwork::get_my_rank_data() { post({{"func", "get_my_rank_data"}, {"id", GameSaveData::id.get()}}); }

void JsonNetwork::get_rank_data(const std::string& cKey) { get_rank_data(cKey, {}); }

void JsonNetwork::get_rank_data(const std::string& cKey, Done done) {
    post({{"func", "get_rank_data"}, {"key", cKey}, {"id", GameSaveData::id.get()}}, std::move(done));
}

void JsonNetwork::get_name_data() { post({{"func", "get_name_data"}, {"id", GameSaveData::id.get()}}); }

void JsonNetwork::get_classic_length_rank_data() { get_rank_data("classicLength"); }
void JsonNetwork::get_limit_length_rank_data() { get_rank_data("limitLength"); }
void JsonNetwork::get_classic_kill_rank_data() { get_rank_data("classicKill"); }
void JsonNetwork::get_limit_kill_rank_data() { get_rank_data("limitKill"); }

void JsonNetwork::get_all_rank_data() {
    get_my_rank_data();
    // The lists follow the player's own positions with rising delays instead of all at once, and
    // none waits for the reply before it.
    invoke("get_classic_length_rank_data", 5, &JsonNetwork::get_classic_length_rank_data);
    invoke("get_classic_kill_rank_data", 10, &JsonNetwork::get_classic_kill_rank_data);
    invoke("get_limit_length_rank_data", 15, &JsonNetwork::get_limit_length_rank_data);
    invoke("get_limit_kill_rank_data", 20, &JsonNetwork::get_limit_kill_rank_data);
}
