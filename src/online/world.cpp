/*
 * Turns network events into calls on SceneMgr. start binds the handlers by name; link stores a
 * snake's root in its entity's render slot, and snakeOf reads it back, so that slot decides
 * whether a later position, length or kill event has any effect. The map path has to arrive before
 * an avatar enters, because snakes are made only while spaceResPath_ names a room. Leaving empties
 * the slot, which makes further events for that entity harmless.
 */
#include "online/world.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "config/game_config.hpp"
#include "engine/core/log.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "online/avatar.hpp"
#include "online/login.hpp"
#include "online/vocabulary.hpp"

#include <any>
#include <array>

namespace {

using SnakeRef = engine::Ref<engine::GameObject>;

// Gives empty text both when the property is not defined and when it holds something other than a
// string, so the caller needs no check of its own.
std::string textProperty(const Net::Entity& e, std::string_view name) {
    const auto v = e.getDefinedProperty(name);
    if (!v) return {};
    if (const auto* s = v->find<std::string>()) return *s;
    return {};
}

// The slot must hold exactly a SnakeRef, because snakeOf casts back to that very type; a raw
// pointer stored here would read as no snake.
void link(Net::Entity& entity, engine::GameObject* root) {
    if (root)
        entity.setRenderObj(SnakeRef(root));
    else
        entity.setRenderObj({});
}

}  // namespace

const Net::Methods<World>& World::netMethods() {
    using W = World;
    static const Net::Methods<World> methods{
        {"addSpaceGeometryMapping", &W::addSpaceGeometryMapping},
        {"onEnterWorld", &W::onEnterWorld},
        {"onLeaveWorld", &W::onLeaveWorld},
        {"onEnterSpace", &W::onEnterSpace},
        {"onLeaveSpace", &W::onLeaveSpace},
        {"set_position", &W::set_position},
        {"set_direction", &W::set_direction},
        {"updatePosition", &W::updatePosition},
        {"onControlled", &W::onControlled},
        {"onSetSpaceData", &W::onSetSpaceData},
        {"onDelSpaceData", &W::onDelSpaceData},
        {"set_entityName", &W::set_entityName},
        {"set_bodyLen", &W::set_bodyLen},
        {"killSoundInfo", &W::killSoundInfo},
        {"set_iAllKill", &W::set_iAllKill},
    };
    return methods;
}

void World::awake() {
    gameObject().dontDestroyOnLoad();
    _instance = engine::Ref<World>(this);
}

void World::start() {
    // Each event goes to the handler of its own name, but for the names, which go to the snake's label.
    for (const auto& entry : netMethods().entries()) {
        const std::string event = entry.name == "set_entityName" ? vocab::out::set_name : entry.name;
        Net::Event::registerOut(event, this, entry.name);
    }
    // A lost connection ends the room: the client starts afresh with no space, and the next room
    // tells its own map. Until then nobody who enters, the player included, is put into the old one.
    Net::Event::registerOut(vocab::out::onDisableConnect, this, "leaveRoom",
                            [this] { spaceResPath_.clear(); });
}

// The handlers go first, so that no event reaches a destroyed component. _instance is cleared only
// while it still points here; a newer World that has taken the place keeps it.
void World::onDestroy() {
    Net::Event::deregisterOut(this);
    if (_instance->get() == this) _instance = engine::Ref<World>();
}

// The mark may stand anywhere in the path, so "spaces/gameMap" counts as a room. The empty path
// left by a lost connection does not.
bool World::isPvpScene() const { return spaceResPath_.find(kRoomMap) != std::string::npos; }

// Null means no entity, a slot without a snake, or a root that has since been destroyed. A root
// that is not null therefore also proves the entity is not null, which set_position and
// set_bodyLen rely on.
engine::GameObject* World::snakeOf(const Net::Entity* entity) {
    if (!entity) return nullptr;
    const std::any obj = entity->renderObj();
    if (const auto* ref = std::any_cast<SnakeRef>(&obj)) return ref->get();
    return nullptr;
}

void World::addSpaceGeometryMapping(const std::string& respath) {
    spaceResPath_ = respath;
    // Only a room sets the mode; another map leaves it as it was.
    if (isPvpScene()) FightManager::mode = GameConfig::pvpFreeMode;
}

void World::onEnterWorld(Net::Entity* entity) { enter(entity); }
void World::onEnterSpace(Net::Entity* entity) { enter(entity); }

// Both entry events end here, and one entity may bring both, so a second call must do no harm.
void World::enter(Net::Entity* entity) {
    if (!entity) return;
    if (entity->isPlayer()) {
        createPlayer();
        return;
    }
    if (entity->className != "Avatar") {
        engine::Log::info("entity.className error className: " + entity->className + " not Avatar");
        return;
    }
    if (!isPvpScene()) return;
    // One snake per avatar: entering again while its snake lives makes no second one.
    if (snakeOf(entity)) return;
    // The root may be null. link then empties the slot, and the next entry event for this entity
    // tries again.
    engine::GameObject* root = SceneMgr::GetInstance().onCreatePvpPlayer(*entity);
    link(*entity, root);
    if (root) root->setName(entity->className + "_" + std::to_string(entity->id));
}

// Takes the avatar from NetApp rather than from the event, and holds it as a shared_ptr so that it
// lasts through the calls below.
void World::createPlayer() {
    if (player) return;
    Net::NetApp* app = Net::NetApp::app;
    std::shared_ptr<Net::Entity> entity = app ? app->player() : nullptr;
    // Before an avatar is chosen the client's player is the account.
    if (entity && !std::dynamic_pointer_cast<Net::Avatar>(entity)) return;
    if (!entity) {
        engine::Log::info("wait create(palyer)!");
        return;
    }
    // Done before the room check, so the login side learns the name even when the space entered is
    // not a room.
    if (Login* login = Login::_instance->get())
        login->onUpdateUserName(entity.get(), textProperty(*entity, "name"));
    if (!isPvpScene()) return;
    engine::GameObject* root = SceneMgr::GetInstance().onCreatePvpPlayer(*entity);
    player = SnakeRef(root);
    link(*entity, root);
    // Works only after link, since set_position finds the snake through the slot. With a null root
    // it does nothing.
    set_position(entity.get());
}

// Emptying the slot makes this safe to repeat: when onLeaveSpace follows onLeaveWorld, the second
// call finds no snake, and playerDie is not called again.
void World::onLeaveWorld(Net::Entity* entity) {
    if (!entity) return;
    if (engine::GameObject* root = snakeOf(entity)) SceneMgr::GetInstance().playerDie(root);
    entity->setRenderObj({});
}
void World::onLeaveSpace(Net::Entity* entity) { onLeaveWorld(entity); }

void World::set_position(Net::Entity* entity) {
    engine::GameObject* root = snakeOf(entity);
    if (!root) return;
    // Only the plane counts: a position of (5, 3, 9) becomes the target (5, 3).
    const glm::vec3 at = entity->position();
    SceneMgr::GetInstance().setOtherPlayerTargetPosition(*entity, root, {at.x, at.y});
}
void World::updatePosition(Net::Entity* entity) { set_position(entity); }

// These four events change nothing in the world, but netMethods lists them, so each needs a
// handler to bind to.
void World::set_direction(Net::Entity*) {}
void World::onControlled(Net::Entity*, bool) {}
void World::onSetSpaceData(std::uint32_t, const std::string&, const std::string&) {}
void World::onDelSpaceData(std::uint32_t, const std::string&) {}

void World::set_entityName(Net::Entity* entity, const std::string& name) {
    if (engine::GameObject* root = snakeOf(entity)) SceneMgr::GetInstance().setHeadName(root, name);
}

void World::set_bodyLen(Net::Entity* entity, std::int32_t len) {
    engine::GameObject* root = snakeOf(entity);
    if (!root) return;
    // The length is kept on the entity as well as on the snake. Without a live snake neither is
    // touched.
    entity->setBodyLen(len);
    SceneMgr::GetInstance().setBodyLen(root, len);
}

// Only the player's own kill count reaches the arena; the same event for another avatar is
// ignored.
void World::set_iAllKill(Net::Entity* entity, std::int32_t kills) {
    if (!entity || !entity->isPlayer()) return;
    if (engine::GameObject* root = snakeOf(entity)) SceneMgr::GetInstance().setKill(root, kills);
}

void World::killSoundInfo(Net::Entity* entity, std::int32_t allKill, std::int32_t continueKill,
                          const std::string& winName, const std::string& loseName) {
    // The names come with the event; the entity serves only as a check that its snake still exists
    // here.
    if (snakeOf(entity))
        SceneMgr::GetInstance().serverSendKillSoundInfo(allKill, continueKill, winName, loseName);
}
