/*
 * Shows the rank lists: a toggle's name is turned into a list type, the server is asked for it,
 * and the answer comes back as an event. onReqRankList() puts the rows into the save data's cache,
 * and show_grid_by_name() reads them back from there and starts buildGrid(), which lays them out
 * over several frames. Head pictures come from a static table shared by all instances, picked by a
 * hash of the player's name. Rank, at the end, stands apart and talks to the HTTP service instead.
 */
#include "online/rank_choose.hpp"

#include "arena/scene_mgr.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/toggle.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "online/chat_text.hpp"
#include "online/json_network.hpp"
#include "online/vocabulary.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Toggle object names on the left, the server's list types on the right. The size has to match the
// rows: with too few rows the remaining pairs would be empty, and an empty toggle name would match
// one of them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kListTypes = {{
    {"ClassicLengthToggle", "classicLength"},
    {"ClassicKillToggle", "classicKill"},
    {"LimitLengthToggle", "limitLength"},
    {"LimitKillToggle", "limitKill"},
    {"PvpFreeLengthToggle", "pvpFreeLength"},
    {"PvpFreeKillToggle", "pvpFreeKill"},
    {"PveRoyaleChickenToggle", "pveRoyaleChicken"},
    {"PveBlockScoreToggle", "pveBlockScore"},
    {"PveSkyScoreToggle", "pveSkyScore"},
    {"PveColorScoreToggle", "pveColorScore"},
}};

// In seconds. buildGrid() waits it twice, so rows appear at least 0.2 seconds after their answer.
constexpr float kGridPause = 0.1f;

// A fixed hash of the name's bytes, so a name keeps its picture from run to run.
std::int32_t nameHash(std::string_view name) {
    // This is 32-bit FNV-1a. Unsigned arithmetic makes the overflow wrap by definition, and the
    // cast of each char gives bytes above 127 the same value whether char is signed or not.
    // Changing any of it would give players other pictures.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

void setLabel(engine::GameObject& row, std::string_view child, std::string text) {
    if (engine::GameObject* o = row.find(child))
        if (engine::Label* label = o->getComponent<engine::Label>()) label->setText(std::move(text));
}

// A text member of a row, or nothing.
std::string member(const Net::Value::Table& row, std::string_view key) {
    const auto it = row.find(key);
    if (it == row.end()) return {};
    if (const std::string* text = it->second.find<std::string>()) return *text;
    // A value sent as a number, such as a score, is turned into text here.
    return it->second.toString();
}

}  // namespace

std::optional<std::string> RankChoose::listTypeOf(std::string_view toggleName) {
    for (const auto& [toggle, type] : kListTypes)
        if (toggle == toggleName) return std::string(type);
    return std::nullopt;
}

void RankChoose::start() {
    Net::Event::registerOut(vocab::out::onReqRankList, this, &RankChoose::onReqRankList);
    // The table outlives the screen; its pictures may not, and then it is filled from this one.
    auto& table = allSkinConfigShopPic.get();
    bool gone = table.size() == 0;
    // A single dead reference is enough to have the whole table built again.
    for (const auto& [key, picture] : table.rows()) gone = gone || !picture;
    if (gone) fillPictureTable();
    if (engine::GameObject* notice = emptyNotice.get()) notice->setActive(true);
}

void RankChoose::onDestroy() {
    Net::Event::deregisterOut(vocab::out::onReqRankList, this, vocab::out::onReqRankList);
}

void RankChoose::fillPictureTable() {
    // Filled locally and moved in at the end, so pictures from an earlier screen never mix with
    // the new ones. The holder's order is kept, and getHashPicHeadPic() picks by position, so
    // adding or moving a picture changes who gets which.
    shell::KeyTable<engine::Ref<engine::GameObject>> table;
    engine::GameObject* holder = skinShopMgrObj.get();
    if (!holder) {
        engine::Log::info("初始化排行榜界面的skinShopMgrObj失败,请查证");
        allSkinConfigShopPic = std::move(table);
        return;
    }
    for (engine::GameObject* picture : holder->children()) {
        if (table.find(picture->name())) {
            engine::Log::errorf("rank pictures: a second picture named {}", picture->name());
            // Ends the filling at the first repeated name: children a, b, a, c leave just a and b
            // in the table.
            break;
        }
        table.set(picture->name(), engine::Ref<engine::GameObject>(picture));
    }
    allSkinConfigShopPic = std::move(table);
}

void RankChoose::checkButton(engine::GameObject& inputButtonObj) {
    const engine::Toggle* toggle = inputButtonObj.getComponent<engine::Toggle>();
    // A toggle that is off asks for nothing, and neither does one on a screen without a grid to
    // draw in.
    if (!toggle || !toggle->isOn() || !UIGridObj) return;
    begin_query_rank_data(inputButtonObj.name());
}

void RankChoose::begin_query_rank_data(const std::string& name) {
    // A name missing from kListTypes sends no request.
    if (const auto type = listTypeOf(name)) Net::Event::fireIn(vocab::in::reqRankList, {*type});
}

void RankChoose::onReqRankList(Net::Entity* entity, const std::string& type, const Net::Value::List& rows) {
    if (!entity || !entity->isPlayer()) return;
    std::vector<GameSaveData::RankEntry> entries;
    entries.reserve(rows.size());
    for (const Net::Value& row : rows) {
        const auto* table = row.find<Net::Value::Table>();
        // Thrown before the cache is touched, so one bad row leaves the earlier list of this type
        // as it was.
        if (!table) throw Net::ArgumentMismatch("a rank row is " + std::string(row.kindName()));
        entries.push_back({{"name", member(*table, "name")}, {"value", member(*table, "value")}});
    }
    GameSaveData::add_rank_data(type, std::move(entries));
    show_grid_by_name(type);
}

void RankChoose::show_grid_by_name(const std::string& type) {
    // The rows are copied out of the cache first, so a later answer cannot change them while the
    // routine waits.
    startRoutine(buildGrid(get_rank_list_by_type(type)));
}

std::vector<RankChoose::RankItem> RankChoose::get_rank_list_by_type(const std::string& type) {
    std::vector<RankItem> items;
    const auto& cache = GameSaveData::dicRankData.get();
    const auto it = cache.find(type);
    if (it == cache.end()) return items;
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        const auto& row = it->second[i];
        const auto name = row.find("name");
        const auto value = row.find("value");
        // The rank is the row's position in the cache, so index 0 shows "1"; nothing is sorted
        // here. A missing field becomes empty text.
        items.push_back({std::to_string(i + 1), name == row.end() ? std::string() : name->second,
                         value == row.end() ? std::string() : value->second});
    }
    return items;
}

engine::GameObject* RankChoose::getHashPicHeadPic(const std::string& name) {
    const auto& rows = allSkinConfigShopPic->rows();
    // With no pictures there is nothing to choose from, and the row goes without one.
    if (rows.empty()) return nullptr;
    const auto n = static_cast<std::int32_t>(rows.size());
    // The hash can be negative, and so can its remainder. Taking the remainder before std::abs
    // matters, as the smallest int32 has no positive counterpart. An empty name hashes to
    // -2128831035; with 10 pictures the remainder is -5 and the index 5.
    const std::int32_t index = std::abs(nameHash(name) % n) % n;
    std::string key = rows[static_cast<std::size_t>(index)].first;
    if (key.empty()) key = "red";
    const auto* picture = allSkinConfigShopPic->find(key);
    engine::GameObject* holder = picture ? picture->get() : nullptr;
    return holder ? holder->find("headPic") : nullptr;
}

// The rows are taken by value because the routine outlives its caller at the first co_await; a
// reference would be left dangling.
engine::Routine RankChoose::buildGrid(std::vector<RankItem> rows) {
    // Only the latest answer is drawn: an earlier one still waiting to lay out its rows gives up,
    // so two answers close together never leave both lists on screen.
    const int generation = ++gridGeneration_;
    co_await engine::WaitSeconds{kGridPause};
    clearGrid();
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{kGridPause};
    if (generation != gridGeneration_) co_return;
    // Clears again, since another routine may have added rows during the waits.
    clearGrid();
    // Looked up after the waits, because the objects may have gone in the meantime.
    engine::GameObject* grid = UIGridObj.get();
    const engine::GameObject* prefab = rankGridItemPrefab.get();
    if (!grid || !prefab) co_return;
    for (const RankItem& item : rows) {
        engine::GameObject& row = engine::instantiate(*prefab, grid);
        row.setActive(true);
        // The cut name is also what gets hashed below, so names that share their first 20
        // characters share a picture.
        const std::string name = online::firstChars(item.name, kNameChars);
        setLabel(row, "rankLabel", item.id);
        setLabel(row, "nameLabel", online::plainDisplayText(name));
        setLabel(row, "scoreLabel", online::plainDisplayText(item.score));
        engine::GameObject* headObj = row.find("headObj");
        if (engine::GameObject* picture = getHashPicHeadPic(name); picture && headObj) {
            engine::GameObject& head = engine::instantiate(*picture, headObj);
            head.setActive(true);
            head.transform().setLocalPosition(glm::vec3(0));
            head.transform().setLocalScale(kHeadScale);
        }
    }
    if (engine::GameObject* notice = emptyNotice.get()) notice->setActive(rows.empty());
}

void RankChoose::clearGrid() {
    if (engine::GameObject* grid = UIGridObj.get())
        for (engine::GameObject* child : grid->children())
            if (!child->destroying()) engine::destroy(*child);
}

void Rank::jumpBackMain() { SceneMgr::GetInstance().enterSceneMain(); }

void Rank::testGetRank() {
    JsonNetwork* service = JsonNetwork::instance();
    // Without a host nothing would be sent and nothing would come back, so say so at once.
    if (!service || !JsonNetwork::configured()) {
        StatusLine::info(LocalizedTerms::Get("No rank service is set up."));
        return;
    }
    StatusLine::info(LocalizedTerms::Get("Asking the rank service..."));
    // The callback captures nothing, so it can still run after this screen is gone. An empty error
    // text means success.
    service->get_rank_data("limit_length", [](const std::string& error) {
        StatusLine::info(LocalizedTerms::Get(error.empty() ? "The rank service answered."
                                                           : "The rank service could not be reached."));
    });
}
