/*
 * Decides what a head's collision means in the current mode: growth, death, a kill for someone
 * else, or nothing. The handlers branch on the mode and on this object's tag, and a death goes
 * through deadly. In classic and limit play creditKill counts the kill on the spot; in pvp the
 * player's own fatal hit is reported to the network by reportPvpKill, and server lengths and
 * deaths arrive through setPlayerLen and playerPvpDie. A kill is credited or reported before
 * deadly runs, while the flags that guard it still show the victim alive.
 */
#include "arena/snake/event_mgr.hpp"

#include "arena/creation/head_name.hpp"
#include "arena/food/food_spawn.hpp"
#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/head.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "netclient/event.hpp"

#include <algorithm>
#include <cstdint>

using engine::GameObject;

namespace {

// A streak goes on while kills come at most this far apart.
constexpr float kStreakWindow = 60;
// In classic and limit play the player survives a head-on with a bot unless a draw from 0 to 99
// reaches this.
constexpr int kPlayerHeadOnDeathDraw = 91;

int mode() { return FightManager::mode; }
// Royale is left out despite the name of its constant, so callers must test for it separately.
bool pve() { return mode() == GameConfig::classicMode || mode() == GameConfig::limitMode; }
bool pvp() { return mode() == GameConfig::pvpFreeMode; }
bool royale() { return mode() == GameConfig::pveRoyaleMode; }

FightManager* match() { return FightManager::_instance.get().get(); }

// A snake that died earlier in the same step keeps its name until it is gone: in a head-on both
// snakes die, and each is named in the other's kill message.
std::string nameOf(const GameObject& snake) {
    for (const GameObject* child : snake.children())
        if (child->name() == "name")
            for (const auto& c : child->components())
                if (auto* label = dynamic_cast<const HeadName*>(c.get())) return label->cName;
    return {};
}

// A head without a parent counts as its own root, which spares callers a null test.
GameObject& rootOf(GameObject& headObject) {
    GameObject* parent = headObject.parent();
    return parent ? *parent : headObject;
}

void releaseFromPull(GameObject& object) {
    FoodSpawn::remove_move_food(&object);
    if (auto* pull = object.getComponent<PullFood>()) pull->stop_pull();
}

void showOneName(const std::string& name, const std::string& term) {
    if (FightManager* m = match()) m->showSimpleTextMsgOneName(name, term);
}

}  // namespace

::head* EventMgr::headScript() const { return getComponent<::head>(); }
GameObject& EventMgr::root() const { return rootOf(gameObject()); }
std::string EventMgr::ownName() const { return nameOf(root()); }

// The player's head decides for itself whether the game may end, and bForceOver matters to it
// alone; a bot dies at once. A snake with another tag is left untouched, so a remote player's
// snake does not die through here.
void EventMgr::deadly(bool bForceOver) {
    ::head* own = headScript();
    if (!own) return;
    if (compareTag(tags::player))
        own->checkCanGameOver(bForceOver);
    else if (compareTag(tags::enemy))
        own->pveDie(false);
}

void EventMgr::headCollideFood(engine::Collider& food) {
    auto* bodyManager = getComponent<BodyManager>();
    if (!bodyManager) {
        engine::Log::info("can't find bodyManager");
        return;
    }
    if (!pve() && !pvp() && !royale()) return;
    GameObject& item = food.gameObject();
    // Food is moved to a new place and used again, not destroyed, so a pull still running would
    // follow it there. It has to end before the move.
    releaseFromPull(item);
    if (FoodSpawn* spawn = FoodSpawn::_instance.get().get()) spawn->foodFindAnotherPos(item);
    const bool player = compareTag(tags::player);
    // Online, eating lengthens just the player's own snake, by 1; the lengths of the others are
    // set in setPlayerLen. In the other modes the player gains 2 and a bot 1.
    if (pvp()) {
        if (player) bodyManager->add_body_len(&root(), 1);
        return;
    }
    bodyManager->add_body_len(&root(), player ? 2 : 1);
}

void EventMgr::headCollideRock(engine::Collider&) {
    const bool player = compareTag(tags::player);
    if (pve()) {
        deadly(true);
    } else if (pvp()) {
        // Online, a rock is judged for the player's own snake alone; the others die when
        // playerPvpDie is called for them.
        if (player) deadly(true);
    } else if (royale()) {
        deadly(true);
        showOneName(ownName(), LocalizedTerms::were_killed_by_stone());
    }
}

void EventMgr::headCollideBody(engine::Collider& collider) {
    auto* bodyManager = getComponent<BodyManager>();
    if (!bodyManager) {
        engine::Log::info("can't find bodyManager");
        return;
    }
    if (!pve() && !pvp() && !royale()) return;
    GameObject& segmentObject = collider.gameObject();
    auto* segment = segmentObject.getComponent<body>();
    if (!segment) return;
    const bool player = compareTag(tags::player);

    if (segment->isDie) {
        // Remains are worth more than food: 3 online, and otherwise 6 for the player and 3 for a
        // bot. The segment is destroyed afterwards, so it must leave the list of moving food
        // first.
        const int growth = pvp() ? 3 : (player ? 6 : 3);
        bodyManager->add_body_len(&root(), growth);
        FoodSpawn::remove_move_food(&segmentObject);
        engine::destroy(segmentObject);
        return;
    }
    // A snake may cross its own body. The test compares roots, so it holds for any segment made
    // for this snake.
    if (segment->headObj.get() == &root()) return;

    ::head* own = headScript();
    if (pve()) {
        if (player) {
            deadly(false);
        } else if (compareTag(tags::enemy) && own && !own->isDie) {
            pveCalKillSoundByBody(*segment);
            deadly(false);
        }
    } else if (pvp()) {
        if (!player || !own) return;
        // A touch is reported as a kill only when the player is not held, not already over and not
        // inside the time of inNotDieTime. The call to deadly below is made in any case and leaves
        // the decision to checkCanGameOver.
        if (!FightManager::bPlayerStopMoveFlag && !own->iGameOver && !own->inNotDieTime())
            checkPvpCalKillSoundByBody(*segment);
        deadly(false);
    } else {
        if (player || (compareTag(tags::enemy) && own && !own->isDie)) deadly(false);
        showOneName(ownName(), LocalizedTerms::died_of_a_traffic_accident());
    }
}

void EventMgr::headCollideHead(engine::Collider& collider) {
    GameObject& other = collider.gameObject();
    const bool player = compareTag(tags::player);
    const bool bot = compareTag(tags::enemy);
    ::head* own = headScript();
    if (pve()) {
        if (player) {
            // Against a bot the draws 91 to 99 are fatal, so 9 in 100. A head that is not a bot's
            // leads straight to deadly, without a draw.
            if (!other.compareTag(tags::enemy) || engine::Random::range(0, 100) >= kPlayerHeadOnDeathDraw)
                deadly(false);
        } else if (bot) {
            if (own && !own->isDie) {
                // The other head gets the kill, so when a bot runs into the player head-on, the
                // player is credited even if the player's own draw is fatal.
                pveCalKillSoundByHead(other);
                deadly(false);
            }
        } else {
            engine::Log::info("pve模式下,出现了其他玩家,bug了");
        }
    } else if (pvp()) {
        if (player && own) {
            if (!FightManager::bPlayerStopMoveFlag && !own->iGameOver && !own->inNotDieTime())
                checkPvpCalKillSoundByHead(other);
            deadly(false);
        } else if (bot) {
            engine::Log::info("pvp模式下,出现了ai,bug了");
        }
    } else if (royale()) {
        if (player || bot)
            deadly(false);
        else
            engine::Log::info("pve模式下,出现了其他玩家,bug了");
        showOneName(ownName(), LocalizedTerms::died_of_a_traffic_accident());
    }
}

void EventMgr::subBodyLenToZero() {
    if (!royale()) return;
    deadly(true);
    showOneName(ownName(), LocalizedTerms::died_in_danger_zone());
}

void EventMgr::onlyMyself() {
    if (!royale()) return;
    if (compareTag(tags::player)) GameConfig::bTestAIPlayer = false;
    deadly(true);
}

// The killer may be the player or a bot, and both keep a total and a streak on their head.
// FightManager::kill counts the player's kills alone.
void EventMgr::creditKill(GameObject& killerHead) {
    if (!killerHead.compareTag(tags::enemy) && !killerHead.compareTag(tags::player)) return;
    auto* killer = killerHead.getComponent<::head>();
    if (!killer) return;
    const bool byPlayer = killerHead.compareTag(tags::player);
    if (byPlayer) FightManager::kill = FightManager::kill + 1;

    const float now = engine::Time::time();
    ++killer->iAllKill;
    // A last kill time of 0 means no kill yet. With kills at 100, 150 and 220 seconds the streak
    // goes 1, 2, 1: 150 is within 160, but 220 is past 210.
    const bool streak = killer->iLastKillTime > 0 && now <= killer->iLastKillTime + kStreakWindow;
    killer->iContinueKill = streak ? killer->iContinueKill + 1 : 1;
    killer->iLastKillTime = now;

    const std::string killerName = nameOf(rootOf(killerHead));
    const std::string victimName = ownName();
    FightManager* m = match();
    const bool announced =
        m && m->showKillMsg(killer->iAllKill, killer->iContinueKill, killerName, victimName, byPlayer);

    // A dead bot's name no longer counts as used. A name that is not in the list, such as the
    // player's may be, changes nothing.
    auto& used = FightManager::arrUsedEnemyName.get();
    if (auto it = std::find(used.begin(), used.end(), victimName); it != used.end()) used.erase(it);

    // The plain line of text and the killer's own sound stand in when showKillMsg declines.
    // Without a match manager there is no text, but the sound still plays.
    if (!announced) {
        // NOLINTNEXTLINE(readability-suspicious-call-argument): the killer goes before the verb
        if (m) m->showSimpleTextMsgTwoName(killerName, LocalizedTerms::Kill(), victimName);
        if (killer->source) killer->source->play();
    }
}

// The kill belongs to the snake whose body was hit. It is found through the segment's root, and if
// the root or its head is gone nobody is credited.
void EventMgr::pveCalKillSoundByBody(body& segment) {
    GameObject* owner = segment.headObj.get();
    if (!owner) return;
    if (GameObject* killerHead = owner->find("head")) creditKill(*killerHead);
}

void EventMgr::pveCalKillSoundByHead(GameObject& otherHead) { creditKill(otherHead); }

// Runs on the victim's side, naming the remote killer by entity id with a count of one. Unlike
// creditKill it leaves the totals and streaks alone; SceneMgr::setKill is what writes an online
// kill count into FightManager.
void EventMgr::reportPvpKill(GameObject& killerHead) {
    if (!killerHead.compareTag(tags::otherPlayer)) return;
    auto* killer = killerHead.getComponent<::head>();
    if (!killer) return;
    Net::Event::fireIn("addPlayerKill", {static_cast<std::int32_t>(killer->entityId), std::int32_t{1},
                                         nameOf(rootOf(killerHead)), ownName()});
    if (killer->source) killer->source->play();
}

void EventMgr::checkPvpCalKillSoundByBody(body& segment) {
    GameObject* owner = segment.headObj.get();
    if (!owner) return;
    if (GameObject* killerHead = owner->find("head")) reportPvpKill(*killerHead);
}

void EventMgr::checkPvpCalKillSoundByHead(GameObject& colHead) { reportPvpKill(colHead); }

void EventMgr::playerGameOver() {
    if (pvp() && compareTag(tags::player)) Net::Event::fireIn("playerGameOver", std::vector<Net::Value>{});
}

void EventMgr::playerPvpDie() {
    if (::head* own = headScript()) own->pvpDie();
}

void EventMgr::setPlayerLen(int iBodyLen) {
    auto* bodyManager = getComponent<BodyManager>();
    if (!bodyManager) return;
    // The player's own length is counted here as it eats, so a server value, which may lag behind,
    // does not overwrite it. The others take theirs from the argument. This must come before
    // check_update_body, which makes or removes segments from bodyLen.
    if (!compareTag(tags::player)) bodyManager->bodyLen = iBodyLen;
    bodyManager->check_update_body(&root());
    if (FightManager* m = match()) m->update_snake_rank(root());
}

void EventMgr::setPlayerName(const std::string& headName) {
    if (GameObject* label = root().find("name"))
        if (auto* name = label->getComponent<HeadName>()) name->setPvpName(headName);
}
