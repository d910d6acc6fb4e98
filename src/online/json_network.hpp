// A small client of the HTTP rank service that stands beside the game server: it registers the
// player, sends names and records and asks for rank lists, the player's own positions and a table
// of names. Each request is one POST of a JSON object naming its operation in "func"; each reply
// names its answer the same way and updates the save data. Without a configured host a request
// logs one line and goes nowhere.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/routine.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class JsonNetwork : public engine::Behaviour<JsonNetwork> {
public:
    static inline engine::ClassState<engine::Ref<JsonNetwork>> _instance{};
    static inline engine::ClassState<bool> bInit{false};
    // The service's host; empty means none is configured.
    static inline engine::ClassState<std::string> URL{std::string()};
    static inline engine::ClassState<int> port{80};

    static JsonNetwork* instance() { return _instance->get(); }

    void regist_id();
    void update_user_name();
    void update_user_data(const std::string& cKey, int iValue);
    void get_my_rank_data();
    void get_rank_data(const std::string& cKey);
    // Told when the request is over: with an empty text when it went through, else with what went
    // wrong. Not called when no host is set, since then nothing is sent.
    using Done = std::function<void(const std::string& error)>;
    void get_rank_data(const std::string& cKey, Done done);
    // A host is set, so requests go out.
    static bool configured() { return !URL->empty(); }
    void get_name_data();
    void get_classic_length_rank_data();
    void get_limit_length_rank_data();
    void get_classic_kill_rank_data();
    void get_limit_kill_rank_data();
    void get_all_rank_data();

    // Acts on one reply's text; what a finished request does with its answer.
    static void handleReply(const std::string& text);
    // Requests sent and not yet answered.
    int pending() const { return pending_; }

    void awake() override;

private:
    void post(nlohmann::ordered_json body, Done done = {});
    engine::Routine postRoutine(std::string body, Done done);
    int pending_ = 0;
};
