/*
 * Shows and turns a loading sprite while bLoad is set: beginLoad and endLoad switch the flag and
 * the sprite together, and update does the turning.
 */
#include "arena/view/loading_fight_mgr.hpp"

#include "engine/core/time.hpp"

void LoadingFightMgr::awake() { _instance = engine::Ref<LoadingFightMgr>(this); }

void LoadingFightMgr::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<LoadingFightMgr>();
}

void LoadingFightMgr::beginLoad() {
    bLoad = true;
    // Up at once, not a frame later, so the screen never shows half turned.
    if (engine::GameObject* sprite = loadingSprite.get()) sprite->setActive(true);
}

void LoadingFightMgr::endLoad() {
    bLoad = false;
    if (engine::GameObject* sprite = loadingSprite.get()) sprite->setActive(false);
}

void LoadingFightMgr::update() {
    engine::GameObject* sprite = loadingSprite.get();
    if (!bLoad || !sprite) return;
    // Brings the sprite back if it was hidden while the load still runs.
    if (!sprite->activeSelf()) sprite->setActive(true);
    // At 150 degrees per second a frame of 0.02 s turns the wheel by 3 degrees.
    engine::GameObject* wheel = sprite->find("spinner");
    (wheel ? wheel : sprite)->transform().rotate({0, 0, 1}, -rotateSpeed * engine::Time::deltaTime());
}
