/*
 * Rewrites the coin and ruby labels at start and on every update, so no change has to be
 * announced; a label that is not set is skipped.
 */
#include "shell/screens/ext_shop.hpp"

#include "arena/scene_mgr.hpp"
#include "config/currency_controller.hpp"
#include "config/game_save_data.hpp"
#include "engine/ui/label.hpp"

namespace {
constexpr int kRubies = 2;
}

void ExtShop::start() { refresh(); }
void ExtShop::update() { refresh(); }

// The cast cuts the fraction: 2.9 rubies read as 2.
void ExtShop::refresh() {
    if (engine::Label* gold = GoldNumLabel.get())
        gold->setText(std::to_string(GameSaveData::goldMoney.get()));
    // Rubies are a float balance, shown as whole ones.
    if (engine::Label* ruby = RubyNumLabel.get())
        ruby->setText(std::to_string(static_cast<long long>(CurrencyController::GetBalance(kRubies))));
}

void ExtShop::jumpBackMain() { SceneMgr::GetInstance().enterSceneMain(); }
