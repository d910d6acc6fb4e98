// The player's profile for the whole run: name, account id, first-play flags, hint counters, the
// novice reward stage, the comment flag, the local copy of the server's gold and the score
// history, kept in the save file; beside them, for this run only, the best records and rank
// positions that the server reports, rank lists and the bot names it sends. All of it is
// class-wide: code reads and writes the fields and calls Save() after changing a saved one.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "netclient/value.hpp"

#include <map>
#include <string>
#include <vector>

class GameSaveData : public engine::Behaviour<GameSaveData> {
public:
    template <class T>
    using Field = engine::ClassState<T>;

    // Kept in the save file under their own names.
    static inline Field<std::string> cPlayerName{};
    static inline Field<std::string> cUniqId{};
    static inline Field<int> iTestIndex{0};
    static inline Field<int> bNewPveRoyaleFlag{0};
    static inline Field<int> bNewClassicModeFlag{0};
    static inline Field<int> bNewPveBlockModeFlag{0};
    static inline Field<int> bNewSkyModeFlag{0};
    static inline Field<int> bNewColorModeFlag{0};
    static inline Field<int> bSpeedUpFlag{0};
    static inline Field<int> bUseItemFlag{0};
    static inline Field<int> iNewbeeRewardCnt{0};
    static inline Field<int> goldMoney{0};
    static inline Field<int> iClickComment{0};
    static inline Field<std::string> cNewbeeData{"##############"};

    // For this run only, as the server reports them.
    static inline Field<int> maxClassicLength{0}, maxClassicKill{0};
    static inline Field<int> maxLimitLength{0}, maxLimitKill{0};
    static inline Field<int> maxPvpFreeLength{0}, maxPvpFreeKill{0};
    static inline Field<int> maxPveRoyaleChicken{0};
    static inline Field<int> maxPveBlockScore{0}, maxPveSkyScore{0}, maxPveColorScore{0};
    static inline Field<int> classicLengthRank{0}, classicKillRank{0}, limitLengthRank{0}, limitKillRank{0};
    static inline Field<int> id{0};
    using RankEntry = std::map<std::string, std::string>;
    static inline Field<std::map<std::string, std::vector<RankEntry>>> dicRankData{};
    static inline Field<std::map<int, std::string>> dicNameData{};
    static inline Field<std::vector<std::string>> arrEnemyNameData{};

    static inline Field<engine::Ref<GameSaveData>> instance{};

    static void Save();
    // Reads the saved values that the file has; does nothing once a holder is registered.
    static void Load();
    static void checkReqEnemeyName();
    static void add_rank_data(const std::string& cType, std::vector<RankEntry> arrRankInfo);

    // The server's bot names, for the local player's own entity only; repeats are kept once.
    void onReqEnemyName(Net::Entity* avatar, const Net::Value::List& nameData);

    void awake() override;
    void start() override;
    void onDestroy() override;
};
