/*
 * Feeds the chat list from two out events and sends what the player types. start registers both
 * handlers before it asks for the history, so the answer finds a listener. A history replaces the
 * lines in the list and a single message adds to them, both through appendLine. A sent line is not
 * put in the list here; it goes out as an event and the field is cleared.
 */
#include "online/chat.hpp"

#include "arena/scene_mgr.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_list.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "online/chat_text.hpp"
#include "online/vocabulary.hpp"

#include <array>

namespace {

// In the order they are replaced; the first is the one this game sends.
constexpr std::array<std::string_view, 3> kMarkers = {"]say: ", "]說: ", "]说: "};

// The search resumes after the inserted text because `to` may itself contain `from`: if the
// reader's word were "say", starting again at the same place would match forever.
void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

engine::TextStyle lineStyle() {
    engine::TextStyle s;
    s.size = 30;
    s.color = engine::rgb(0x2e3a4e);
    s.wrap = true;
    s.align = engine::HAlign::Left;
    s.markup = false;
    return s;
}

}  // namespace

std::string Chat::convertSayTag(std::string line) {
    // Arabic gets no word at all: "[Ann]say: hi" becomes "[Ann]: hi".
    const std::string to =
        GameConfig::isArabicLanguage() ? std::string("]: ") : "]" + LocalizedTerms::say() + ": ";
    for (std::string_view marker : kMarkers) replaceAll(line, marker, to);
    return line;
}

void Chat::start() {
    Net::Event::registerOut(vocab::out::onReqChatHistory, this, &Chat::onReqChatHistory);
    Net::Event::registerOut(vocab::out::onAddAChatMsg, this, &Chat::onAddAChatMsg);
    showEmptyNotice();
    initChatHistory();
}

void Chat::onDestroy() {
    // The handlers were registered with `this`, so they have to go before the component does, or a
    // later event could call into a dead object.
    Net::Event::deregisterOut(vocab::out::onReqChatHistory, this, vocab::out::onReqChatHistory);
    Net::Event::deregisterOut(vocab::out::onAddAChatMsg, this, vocab::out::onAddAChatMsg);
}

void Chat::initChatHistory() { Net::Event::fireIn(vocab::in::reqChatHistory); }

void Chat::onReqChatHistory(Net::Entity* entity, const Net::Value::List& history) {
    // An empty history returns before the clear and leaves the notice from start showing.
    if (!entity || !entity->isPlayer() || history.empty()) return;
    // Every line must be text before anything changes, so a bad history leaves the list whole.
    for (const Net::Value& line : history)
        if (!line.is<std::string>())
            throw Net::ArgumentMismatch("a chat history line is " + std::string(line.kindName()));
    engine::ScrollList* list = textlist1.get();
    if (!list) return;
    list->clear();
    for (const Net::Value& line : history) appendLine(line.as<std::string>());
}

void Chat::onAddAChatMsg(Net::Entity* /*entity*/, const std::string& line) { appendLine(line); }

void Chat::appendLine(const std::string& line) {
    engine::ScrollList* list = textlist1.get();
    if (!list) return;
    const engine::TextStyle style = lineStyle();
    // A blank row sets each line apart, so one message takes two rows of the list.
    list->addText(" ", style);
    list->addText(online::plainDisplayText(convertSayTag(line)), style);
    if (engine::GameObject* notice = emptyNotice.get()) notice->setActive(false);
}

void Chat::showEmptyNotice() {
    if (engine::GameObject* notice = emptyNotice.get()) notice->setActive(true);
}

void Chat::clickSendChatMsg() {
    engine::InputField* input = inputTextLabel.get();
    if (!input || input->text().empty()) return;
    Net::Event::fireIn(vocab::in::sendChatMsg,
                       {"[" + GameSaveData::cPlayerName.get() + std::string(kSayMarker) + input->text()});
    input->setText("");
}

void Chat::jumpBackMain() { SceneMgr::GetInstance().enterSceneMain(); }
