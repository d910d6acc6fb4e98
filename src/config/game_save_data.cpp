/*
 * Moves the profile between its class-wide fields and the save file, and makes sure the player has
 * a name and an account id. One table ties each saved field to its key, and both Save() and Load()
 * walk it. On waking, a holder loads first, fills the gaps, and registers itself; once started, it
 * listens for bot names from the server and asks for them if it has too few.
 */
#include "config/game_save_data.hpp"

#include "config/game_config.hpp"
#include "config/text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/storage.hpp"
#include "netclient/event.hpp"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

namespace {

// Null while no storage exists: Save() then logs an error and writes nothing, and Load() leaves
// the fields as they are.
engine::Store* profile() {
    if (!engine::Storage::exists()) return nullptr;
    return &engine::Storage::current().profile();
}

using IntField = engine::ClassState<int>;
using TextField = engine::ClassState<std::string>;

// The saved values in the order they are written.
struct Saved {
    // The name in the save file. Changing one orphans the value stored under the old name, and the
    // field then starts from its default.
    const char* key;
    // Exactly one of number and text is set in each row; Save() and Load() test number and
    // otherwise use text without a check.
    IntField* number;
    TextField* text;
};
const std::vector<Saved>& savedValues() {
    using G = GameSaveData;
    static const std::vector<Saved> table = {
        {"cPlayerName", nullptr, &G::cPlayerName},
        {"cUniqId", nullptr, &G::cUniqId},
        {"iTestIndex", &G::iTestIndex, nullptr},
        {"bNewPveRoyaleFlag", &G::bNewPveRoyaleFlag, nullptr},
        {"bNewClassicModeFlag", &G::bNewClassicModeFlag, nullptr},
        {"bNewPveBlockModeFlag", &G::bNewPveBlockModeFlag, nullptr},
        {"bNewSkyModeFlag", &G::bNewSkyModeFlag, nullptr},
        {"bNewColorModeFlag", &G::bNewColorModeFlag, nullptr},
        {"bSpeedUpFlag", &G::bSpeedUpFlag, nullptr},
        {"bUseItemFlag", &G::bUseItemFlag, nullptr},
        {"iNewbeeRewardCnt", &G::iNewbeeRewardCnt, nullptr},
        {"goldMoney", &G::goldMoney, nullptr},
        {"iClickComment", &G::iClickComment, nullptr},
        {"cNewbeeData", nullptr, &G::cNewbeeData},
    };
    return table;
}

}  // namespace

void GameSaveData::Save() {
    engine::Store* s = profile();
    if (!s) {
        engine::Log::error("GameSaveData: no save file to write the profile to");
        return;
    }
    for (const Saved& v : savedValues()) {
        if (v.number)
            s->setInt(v.key, v.number->get());
        else
            s->setString(v.key, v.text->get());
    }
    s->flush();
}

void GameSaveData::Load() {
    // A later holder must not read the file again, or it would overwrite changes made in this run
    // but not yet saved.
    if (instance.get()) return;
    engine::Store* s = profile();
    if (!s) return;
    for (const Saved& v : savedValues()) {
        if (!s->hasKey(v.key)) continue;
        if (v.number)
            *v.number = s->getInt(v.key, v.number->get());
        else
            *v.text = s->getString(v.key, v.text->get());
        if (v.number == &iClickComment)
            engine::Log::info(fmt::format("load iClickComment {}", iClickComment.get()));
    }
}

void GameSaveData::checkReqEnemeyName() {
    // A list of one name or none counts as not received yet.
    if (arrEnemyNameData->size() <= 1) Net::Event::fireIn("reqEnemyName");
}

void GameSaveData::add_rank_data(const std::string& cType, std::vector<RankEntry> arrRankInfo) {
    // Replaces the whole list of that type; nothing is merged.
    dicRankData.get()[cType] = std::move(arrRankInfo);
}

void GameSaveData::onReqEnemyName(Net::Entity* avatar, const Net::Value::List& nameData) {
    if (!avatar || !avatar->isPlayer()) return;
    std::vector<std::string>& names = arrEnemyNameData;
    for (const Net::Value& value : nameData) {
        std::string name = value.toString();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
}

namespace {
// "R", the local date and time as yyMMddHHmmss and five random digits.
std::string generatedId() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The lower bound of 10000 keeps the random part at five digits, so the id is always 18
    // characters long.
    return fmt::format("R{:%y%m%d%H%M%S}{}", local, engine::Random::range(10000, 100000));
}
}  // namespace

void GameSaveData::awake() {
    // Must come before the registration below, since Load() does nothing once instance is set.
    Load();
    // A name chosen here is not saved by itself; it reaches the file with the next Save(), such as
    // the one for a new id below.
    if (cPlayerName->empty()) cPlayerName = GameConfig::getRandDefaultUserName();
    if (cPlayerName->empty()) cPlayerName = std::string("player");
    if (!instance.get()) {
        instance = engine::Ref<GameSaveData>(this);
        gameObject().dontDestroyOnLoad();
    }
    // An id of one character or none counts as missing. The device's identifier is tried first,
    // and the same test is repeated after it in case that is no better.
    if (config::utf8Length(cUniqId.get()) <= 1) {
        cUniqId = engine::Device::uniqueIdentifier();
        Save();
    }
    if (config::utf8Length(cUniqId.get()) <= 1) {
        engine::Log::info("找不到客户端的唯一ID,只能随机一个了");
        cUniqId = generatedId();
        Save();
    }
}

void GameSaveData::start() {
    // The handler is registered before the request goes out, so that the answer finds it in place.
    Net::Event::registerOut("onReqEnemyName", this, &GameSaveData::onReqEnemyName);
    checkReqEnemeyName();
}

void GameSaveData::onDestroy() { Net::Event::deregisterOut("onReqEnemyName", this, "onReqEnemyName"); }
