// An on-screen console for development: it collects every line of the log, newest first, and
// shows them in a scrolling panel with a button that empties it; a key hides and shows the panel.
// Only scenes made for development carry it.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/object/component.hpp"
#include "engine/render/painter.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
class ScrollList;
}  // namespace engine

class DebugShow : public engine::Behaviour<DebugShow> {
public:
    static constexpr std::size_t kMaxLogCharacters = 8192;

    bool Log = true;
    bool isShowLog = false;
    std::string keyOpenLog = "O";
    glm::vec2 m_scroll{0};
    engine::TextStyle labelStyle;
    std::string m_logs;

    DebugShow();
    DebugShow(const DebugShow& other);

    // One message of the log with its stack trace and kind.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type);
    void clearLogs();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

private:
    // Lines may be written on any thread; they wait here for the next frame.
    struct Inbox {
        std::mutex mutex;
        std::vector<engine::LogEntry> entries;
    };
    void buildPanel();
    void syncPanel();

    std::shared_ptr<Inbox> inbox_;
    int listener_ = 0;
    // m_logs with the message texts escaped, so that only our own colour tags reach the drawing.
    std::string shown_;
    bool shownChanged_ = true;
    float lastScroll_ = 0;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::ScrollList> list_;
    engine::Ref<engine::Label> text_;
};
