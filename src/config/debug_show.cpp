/*
 * Collects log lines from any thread in a locked inbox and turns them into panel text once a
 * frame. The log listener only fills the inbox; update() empties it through HandleLog(), reads the
 * toggle key and ends in syncPanel(), which alone touches the label's text and the list's scroll.
 * The text is kept twice, plain in m_logs and escaped in shown_, and the two must be changed
 * together. The flag shownChanged_ tells syncPanel() that the label is out of date.
 */
#include "config/debug_show.hpp"

#include "config/text.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"

namespace {

const char* typeName(engine::LogKind kind) {
    switch (kind) {
        case engine::LogKind::Log: return "Log";
        case engine::LogKind::Warning: return "Warning";
        case engine::LogKind::Error: return "Error";
        case engine::LogKind::Assert: return "Assert";
        case engine::LogKind::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Log";
}

std::string typeLabel(engine::LogKind kind) {
    std::string name = typeName(kind);
    switch (kind) {
        case engine::LogKind::Log: return "<color=white>" + name + "</color>";
        case engine::LogKind::Warning: return "<color=yellow>" + name + "</color>";
        case engine::LogKind::Error: return "<color=red>" + name + "</color>";
        // Assert and Exception get no colour tag.
        default: return name;
    }
}

// Works in one pass, so the ampersands it writes are not escaped again: "a<b" becomes "a&lt;b".
// Going byte by byte is fine for UTF-8, whose multi-byte characters never contain these three
// ASCII bytes.
std::string escaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string entryText(const std::string& label, const std::string& message, const std::string& first,
                      const std::string& second, const std::string& divider) {
    return "【—" + label + "—】: \n" + message + "\n" + first + "\t\n" + second + "\t\n\t\t" + divider + "\n";
}

constexpr const char* kDivider = "<——————分割线——————>";

}  // namespace

DebugShow::DebugShow() : inbox_(std::make_shared<Inbox>()) {
    labelStyle.size = 22;
    labelStyle.align = engine::HAlign::Left;
    labelStyle.valign = engine::VAlign::Top;
}

// Written by hand so that the copy gets an inbox of its own; a shared one would let whichever
// console updates first take the other's lines. The listener number is not copied either, so it
// stays 0 and onEnable() subscribes the copy for itself.
DebugShow::DebugShow(const DebugShow& other)
    : Behaviour(other),
      Log(other.Log),
      isShowLog(other.isShowLog),
      keyOpenLog(other.keyOpenLog),
      m_scroll(other.m_scroll),
      labelStyle(other.labelStyle),
      m_logs(other.m_logs),
      inbox_(std::make_shared<Inbox>()),
      shown_(other.shown_),
      panel_(other.panel_),
      list_(other.list_),
      text_(other.text_) {}

void DebugShow::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type) {
    std::vector<std::string> lines = config::split(stackTrace, '\n');
    // Makes lines[0] and lines[1] exist even for an empty stack trace; longer traces keep their
    // lines here, but only the first two are shown.
    lines.resize(std::max<std::size_t>(lines.size(), 2));
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    const std::string entry = entryText(typeLabel(type), logString, lines[0], lines[1], kDivider);
    // The label stays unescaped so that its colour tags work, while the divider is escaped because
    // it contains angle brackets itself.
    const std::string shownEntry = entryText(typeLabel(type), escaped(logString), escaped(lines[0]),
                                             escaped(lines[1]), escaped(kDivider));
    m_logs = entry + m_logs;
    shown_ = shownEntry + shown_;
    // Going over the limit drops the whole history, not just the oldest entries: 8100 characters
    // plus an entry of 200 make 8300, above 8192, and only the new entry stays. A single entry
    // longer than the limit is kept whole.
    if (config::utf8Length(m_logs) > kMaxLogCharacters) {
        m_logs = entry;
        shown_ = shownEntry;
    }
    shownChanged_ = true;
}

void DebugShow::clearLogs() {
    m_logs.clear();
    shown_.clear();
    shownChanged_ = true;
}

void DebugShow::awake() {
    // A copy arrives with a copy of the panel; only the button's listener is new.
    if (!panel_) buildPanel();
    // Looked up by the name that buildPanel() gives the button, so the two strings must stay the
    // same.
    if (engine::GameObject* clear = panel_ ? panel_->findDeep("清空日志") : nullptr)
        if (auto* button = clear->getComponent<engine::Button>())
            button->onClick.add(*this, [this] { clearLogs(); });
}

void DebugShow::onEnable() {
    isShowLog = true;
    // Guards against a second subscription, which would file each line twice.
    if (listener_) return;
    // The listener holds neither this object nor a share in its inbox, so a line written after the
    // console is gone finds no box and is dropped.
    std::weak_ptr<Inbox> inbox = inbox_;
    // Runs on the writing thread under the log's lock: it only files the line away.
    listener_ = engine::Log::addListener([inbox](const engine::LogEntry& e) {
        if (auto box = inbox.lock()) {
            std::lock_guard lock(box->mutex);
            box->entries.push_back(e);
        }
    });
}

void DebugShow::onDisable() {
    if (listener_) engine::Log::removeListener(listener_);
    listener_ = 0;
    // Visibility depends on isActiveAndEnabled(), so it is worked out again here and not left to a
    // later update.
    syncPanel();
}

void DebugShow::onDestroy() {
    if (listener_) engine::Log::removeListener(listener_);
    listener_ = 0;
}

void DebugShow::update() {
    std::vector<engine::LogEntry> arrived;
    {
        std::lock_guard lock(inbox_->mutex);
        // The lock covers only the swap. HandleLog() runs after its release, so writers wait
        // briefly, and a line logged while handling goes to the inbox without locking the mutex
        // twice on one thread.
        arrived.swap(inbox_->entries);
    }
    // Oldest first, and each entry is put in front, which leaves the newest on top.
    for (const engine::LogEntry& e : arrived) HandleLog(e.message, e.stackTrace, e.kind);
    if (engine::Input::keyReleased(keyOpenLog)) isShowLog = !isShowLog;
    syncPanel();
}

void DebugShow::buildPanel() {
    engine::GameObject& canvasObject = engine::createObject("DebugShowCanvas", &gameObject());
    canvasObject.addComponent<engine::RectTransform>();
    canvasObject.addComponent<engine::Canvas>().sortOrder = engine::Canvas::kOverlayOrder - 1;

    engine::GameObject& panel = engine::createUiObject("DebugShowPanel", canvasObject);
    panel.getComponent<engine::RectTransform>()->stretch(12, 12, 12, 12);
    auto& shade = panel.addComponent<engine::Image>();
    shade.tint = engine::Color{0.05f, 0.07f, 0.1f, 0.82f};
    shade.cornerRadius = 16;
    auto& list = panel.addComponent<engine::ScrollList>();

    engine::GameObject& clear = engine::createUiObject("清空日志", panel);
    clear.getComponent<engine::RectTransform>()->size({0, 64});
    clear.addComponent<engine::Image>().tint = engine::Color{0.85f, 0.33f, 0.3f, 1};
    clear.getComponent<engine::Image>()->cornerRadius = 12;
    clear.addComponent<engine::Button>();
    engine::GameObject& caption = engine::createUiObject("caption", clear);
    caption.getComponent<engine::RectTransform>()->stretch();
    caption.addComponent<engine::Label>("清空日志", 28);

    engine::GameObject& text = engine::createUiObject("logText", panel);
    auto& label = text.addComponent<engine::Label>();

    panel_ = engine::Ref<engine::GameObject>(&canvasObject);
    list_ = engine::Ref<engine::ScrollList>(&list);
    text_ = engine::Ref<engine::Label>(&label);
    shownChanged_ = true;
}

void DebugShow::syncPanel() {
    engine::GameObject* panel = panel_.get();
    if (!panel) return;
    const bool visible = Log && isShowLog && isActiveAndEnabled();
    if (panel->activeSelf() != visible) panel->setActive(visible);
    // Leaves shownChanged_ set while hidden, so the text is brought up to date when the panel next
    // appears.
    if (!visible) return;
    if (engine::Label* label = text_.get(); label && shownChanged_) {
        // The three flags below override whatever labelStyle says, and markup must be on for the
        // tags and escapes in shown_. A change to labelStyle alone waits for the next change of
        // text.
        label->style = labelStyle;
        label->style.markup = true;
        label->style.wrap = true;
        label->style.fit = false;
        label->setText(shown_);
        shownChanged_ = false;
    }
    // With m_scroll.y and lastScroll_ at 40 and the list dragged to 60, the two are equal, so 60
    // is kept. If code has set m_scroll.y to 0 instead, it differs from 40 and the list is moved
    // to 0.
    if (engine::ScrollList* list = list_.get()) {
        if (list->scroll() != m_scroll.y) {
            // Whoever moved m_scroll wins over the list; otherwise the list's own scrolling is kept.
            if (m_scroll.y != lastScroll_) list->setScroll(m_scroll.y);
        }
        m_scroll.y = list->scroll();
        lastScroll_ = m_scroll.y;
    }
}
