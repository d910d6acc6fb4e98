// The "chat" scene: the lines on a tall card, the field and the send button beneath them.
#include "scenes/screens.hpp"

#include "config/localized_terms.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "online/chat.hpp"
#include "scenes/shell_screen.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace {
constexpr float kFieldHeight = 96;
constexpr float kSendWidth = 200;
constexpr float kFoot = 40;  // clear of the screen's lower edge
constexpr Color kFieldTint = rgba(0x1d3a2bea);
}  // namespace

// The Chat component goes on the canvas before the widgets, because both buttons capture it and
// the list, the notice and the field are handed to it through its pointers.
void buildChatScene(Scene& scene) {
    GameObject& canvas = shell_screen::begin(scene, "ChatCanvas", LocalizedTerms::Chat());
    Chat& chat = canvas.addComponent<Chat>();
    shell_screen::backButton(canvas, chat, [&chat] { chat.jumpBackMain(); });

    GameObject& card = theme::panel(canvas, "card", {0, 0});
    // The foot inset is 40 + 96 + 24 = 160, so the card ends 24 above the top of the field. A
    // change to the field's height or foot moves the card with it.
    card.getComponent<RectTransform>()->stretch(24, shell_screen::titleBand(scene), 24,
                                                kFoot + kFieldHeight + 24);
    card.getComponent<Image>()->raycastTarget = false;
    GameObject& lines = createUiObject("textlist1", card);
    lines.getComponent<RectTransform>()->stretch(16, 20, 16, 20);
    ScrollList& list = lines.addComponent<ScrollList>();
    list.stickToEnd = true;
    list.spacing = 2;
    chat.textlist1 = &list;

    Label& empty =
        shell_screen::label(card, "emptyNotice", LocalizedTerms::Get("No messages yet. Say hello!"),
                            {0.5f, 0.5f}, {560, 120}, {0, 0}, 34, theme::kInkSoft);
    empty.style.wrap = true;
    // Chat gets the label's whole object rather than the label, so the notice can be shown or
    // hidden as one.
    chat.emptyNotice = &empty.gameObject();

    GameObject& field = createUiObject("input", canvas);
    // The field is anchored to both sides of the lower edge, so its width is the canvas's less
    // 264: two outer margins of 24, the button's 200 and a gap of 16. On a canvas 720 wide that
    // leaves 456. Offsets grow downwards, so -kFoot lifts it.
    field.getComponent<RectTransform>()
        ->anchors({0, 1}, {1, 1})
        .setPivot({0, 1})
        .size({-(48 + kSendWidth + 16), kFieldHeight})
        .at({24, -kFoot});
    Image& back = field.addComponent<Image>();
    back.tint = kFieldTint;
    // Half the height gives fully round ends.
    back.cornerRadius = kFieldHeight / 2;
    InputField& input = field.addComponent<InputField>();
    input.style.size = 32;
    input.style.color = theme::kLight;
    input.padding = 30;
    input.placeholder = LocalizedTerms::Get("Type a message");
    input.maxLength = 60;
    chat.inputTextLabel = &input;

    Button& send = theme::button(canvas, "clickSendChatMsg", LocalizedTerms::Send(), theme::ButtonKind::Go,
                                 {kSendWidth, kFieldHeight});
    send.gameObject().getComponent<RectTransform>()->anchor({1, 1}).setPivot({1, 1}).at({-24, -kFoot});
    // The key is bound to the button itself, so that typing and clicking share one handler.
    send.bindKey("Return");
    send.onClick.add(chat, [&chat] { chat.clickSendChatMsg(); });

    shell_screen::end(scene);
}

}  // namespace scenes
