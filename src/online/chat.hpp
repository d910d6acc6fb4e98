// The chat screen: the server's recent lines and those that arrive while it is open, and a field
// to send the player's own. The server keeps the history; this only formats and shows it. The
// line format is shared with the status line, which shows lines that arrive elsewhere.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "netclient/value.hpp"

#include <string>
#include <string_view>

namespace engine {
class InputField;
class ScrollList;
}  // namespace engine
namespace Net {
class Entity;
}

class Chat : public engine::Behaviour<Chat> {
public:
    // What a sent line holds between the sender's name and the text; the server's history may
    // also carry the two older markers.
    static constexpr std::string_view kSayMarker = "]say:  ";

    engine::Ref<engine::ScrollList> textlist1;
    engine::Ref<engine::InputField> inputTextLabel;
    // Shown while the list holds no line.
    engine::Ref<engine::GameObject> emptyNotice;

    void initChatHistory();
    void onReqChatHistory(Net::Entity* entity, const Net::Value::List& history);
    void onAddAChatMsg(Net::Entity* entity, const std::string& line);
    void clickSendChatMsg();
    void jumpBackMain();

    // A line as it is shown: the marker in the reader's language.
    static std::string convertSayTag(std::string line);

    void start() override;
    void onDestroy() override;

private:
    void appendLine(const std::string& line);
    void showEmptyNotice();
};
