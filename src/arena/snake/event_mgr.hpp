// The collision rules of one snake: what a contact of its head means in the current mode, for the
// kind of snake it is (the player, a bot or another online player). It also counts kills and
// streaks and applies a length or a name that the server sent.
#pragma once

#include "engine/object/component.hpp"

#include <string>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class head;
class body;

class EventMgr : public engine::Behaviour<EventMgr> {
public:
    void headCollideFood(engine::Collider& food);
    void headCollideRock(engine::Collider& rock);
    void headCollideBody(engine::Collider& segment);
    void headCollideHead(engine::Collider& otherHead);
    void headCollideItem(engine::Collider& item);
    void headCollideUsedItem(engine::Collider& usedItem);
    void bombExplode(engine::GameObject* oFromHeadAll, engine::GameObject* usedItem);
    void subBodyLenToZero();
    void onlyMyself();

    void pveCalKillSoundByBody(body& segment);
    void pveCalKillSoundByHead(engine::GameObject& otherHead);
    void checkPvpCalKillSoundByBody(body& segment);
    void checkPvpCalKillSoundByHead(engine::GameObject& colHead);

    void playerGameOver();
    void playerPvpDie();
    void setPlayerLen(int iBodyLen);
    void setPlayerName(const std::string& headName);

    // The name on this snake's label.
    std::string ownName() const;

private:
    ::head* headScript() const;
    engine::GameObject& root() const;
    // Kill credit to the snake of `killerHead` (a head object) for this snake's death.
    void creditKill(engine::GameObject& killerHead);
    void reportPvpKill(engine::GameObject& killerHead);
    // The player's death check or forced end, or a bot's death.
    void deadly(bool bForceOver);
};
