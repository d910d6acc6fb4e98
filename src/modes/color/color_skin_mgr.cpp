/*
 * Keeps the owned skins as one string joined by bars, saved in the player prefs, and splits it
 * into arrHaveSkin, which the ownership checks read. Changes go through addSkin and setUseSkin,
 * which write the prefs at once; refreshSkinDlg then brings the shop marks into line and has to be
 * called separately. The worn skin, the owned string and the free skin index are class-wide state,
 * while the lists of items and pictures belong to the component.
 */
#include "modes/color/color_skin_mgr.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "config/player_prefs.hpp"
#include "config/status_line.hpp"
#include "engine/ui/label.hpp"
#include "modes/color/color_snake.hpp"

#include <cmath>

namespace {

std::string lastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Compares the whole last part of the path, so "iconSnake" does not match a picture ending in
// "iconSnakeFace". Returns the full path, or an empty string if nothing matches, which updateSkin
// takes as a sign to leave the head alone.
std::string firstNamed(const std::vector<std::string>& pictures, const std::string& name) {
    for (const std::string& p : pictures)
        if (lastPart(p) == name) return p;
    return {};
}

}  // namespace

void ColorSkinMgr::awake() {
    _instance = engine::Ref<ColorSkinMgr>(this);
    // Ownership comes first: restoreUseSkin may call setUseSkin, which looks the skin up in
    // arrHaveSkin.
    restoreSkinDesc();
    restoreUseSkin();
}

void ColorSkinMgr::start() { refreshSkinDlg(); }

void ColorSkinMgr::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<ColorSkinMgr>();
}

void ColorSkinMgr::update() {
    // Fractions are cut off for display: a balance of 12.7 shows as 12.
    if (engine::Label* label = rubyText.get())
        label->setText(std::to_string(static_cast<long>(std::floor(CurrencyController::GetBalance(2)))));
}

void ColorSkinMgr::restoreSkinDesc() {
    cHaveSkinDesc = CPlayerPrefs::GetString(kHaveKey, "");
    if (cHaveSkinDesc->empty()) {
        cHaveSkinDesc = std::string(kDefaultSkin);
        CPlayerPrefs::SetString(kHaveKey, cHaveSkinDesc);
    }
    arrHaveSkin.clear();
    const std::string& all = cHaveSkinDesc;
    std::size_t from = 0;
    // "iconSnake|other" has its bar at 9: the first pass stores "iconSnake" and moves to 10, the
    // second finds no bar, stores "other" and stops.
    while (from <= all.size()) {
        const std::size_t bar = all.find('|', from);
        const std::size_t to = bar == std::string::npos ? all.size() : bar;
        arrHaveSkin.push_back(all.substr(from, to - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}

void ColorSkinMgr::restoreUseSkin() {
    cUseSkin = CPlayerPrefs::GetString(kUseKey, "");
    if (cUseSkin->empty()) {
        // Set directly as well, because setUseSkin does nothing when the default is not among the
        // owned skins.
        cUseSkin = std::string(kDefaultSkin);
        setUseSkin(kDefaultSkin);
    }
}

bool ColorSkinMgr::owns(const std::string& cSkin) const {
    for (const std::string& s : arrHaveSkin)
        if (s == cSkin) return true;
    return false;
}

void ColorSkinMgr::addSkin(const std::string& cSkin) {
    // Keeps the list free of duplicates, which getNextFreeSkinNameForVideo relies on when it
    // subtracts the number of owned skins.
    if (owns(cSkin)) return;
    cHaveSkinDesc = cHaveSkinDesc.get() + "|" + cSkin;
    CPlayerPrefs::SetString(kHaveKey, cHaveSkinDesc);
    restoreSkinDesc();
}

// Silently ignores a skin that is not owned, so a new skin has to go through addSkin first.
void ColorSkinMgr::setUseSkin(const std::string& cSkin) {
    if (!owns(cSkin)) return;
    cUseSkin = cSkin;
    CPlayerPrefs::SetString(kUseKey, cSkin);
}

void ColorSkinMgr::showOnly(engine::GameObject& item, const char* mark) {
    // The string_view makes this a comparison of text; two char pointers would compare addresses.
    for (const char* m : {"HadBuy", "InUse", "NotBuy"})
        if (engine::GameObject* o = item.find(m)) o->setActive(std::string_view(m) == mark);
}

void ColorSkinMgr::refreshSkinDlg() {
    for (const auto& ref : arrUIAllSkin) {
        engine::GameObject* item = ref.get();
        if (!item || !item->activeSelf()) continue;
        const std::string& name = item->name();
        showOnly(*item, name == cUseSkin.get() ? "InUse" : owns(name) ? "HadBuy" : "NotBuy");
    }
}

void ColorSkinMgr::clickSkinBtn(const std::string& s) {
    // A click on the worn skin skips straight to initColor. An owned one is put on for free, and
    // any other is added only if DebitBalance accepts the price of 15; if not, the method leaves
    // with the snake unchanged.
    if (s != cUseSkin.get()) {
        if (owns(s)) {
            setUseSkin(s);
            refreshSkinDlg();
        } else if (CurrencyController::DebitBalance(2, static_cast<float>(kPrice))) {
            addSkin(s);
            setUseSkin(s);
            refreshSkinDlg();
        } else {
            StatusLine::info(LocalizedTerms::Not_enough_rubies_());
            return;
        }
    }
    if (color::Snake* snake = color::Snake::_instance->get()) snake->initColor();
}

std::string ColorSkinMgr::getUseSkinHead() const { return firstNamed(arrImageAllSkinHead, cUseSkin); }

std::string ColorSkinMgr::getUseSkinFace() const {
    return firstNamed(arrImageAllSkinFace, cUseSkin.get() + "Face");
}

std::string ColorSkinMgr::getNextFreeSkinNameForVideo() {
    // m is the number of skins still to win. With 8 items, 3 owned and an index of 7, m is 5 and k
    // is 2, so the third unowned item in shop order is offered.
    const int m = static_cast<int>(arrUIAllSkin.size()) - static_cast<int>(arrHaveSkin.size());
    if (m <= 0) return {};
    const int k = iNextFreeSkinIndex % m;
    int seen = 0;
    for (const auto& ref : arrUIAllSkin) {
        const engine::GameObject* item = ref.get();
        if (!item || owns(item->name())) continue;
        if (seen++ == k) {
            // Moves on only when a skin is really returned, so that successive offers go round the
            // remaining skins.
            iNextFreeSkinIndex = iNextFreeSkinIndex + 1;
            return item->name();
        }
    }
    return {};
}

engine::GameObject* ColorSkinMgr::findShopItem(const std::string& cSkin) const {
    for (const auto& ref : arrUIAllSkin)
        if (engine::GameObject* item = ref.get(); item && item->name() == cSkin) return item;
    return nullptr;
}
