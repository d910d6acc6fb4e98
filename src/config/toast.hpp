// Short notices that rise on screen for a moment and go: one at a time, the others waiting in
// turn. A notice whose turn comes more than two seconds after it was asked for is stale and
// dropped. The toast's look (a pill with its text) and its "show" animation are the scene's; the
// toast fits the pill to the text.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/rect_transform.hpp"

#include <deque>
#include <string>

class Toast : public engine::Behaviour<Toast> {
public:
    struct AToast {
        std::string msg;
        float duration = 2;
        float requestTime = 0;
    };
    // A notice older than this when its turn comes is dropped.
    static constexpr float kStaleAfter = 2.0f;
    // Seconds for the hide animation before the toast is put away.
    static constexpr float kHideTime = 0.75f;
    // The pill is the text's width and this much more.
    static constexpr float kPillPadding = 30;

    static inline engine::ClassState<engine::Ref<Toast>> instance{};

    engine::Ref<engine::RectTransform> backgroundTransform;
    engine::Ref<engine::RectTransform> messageTransform;  // holds the label
    bool isShowing = false;
    std::deque<AToast> queue;

    void awake() override;
    void onDestroy() override;

    // Queues the notice and shows the oldest waiting one. Callers pass 2 seconds.
    void ShowMessage(const std::string& msg, float duration);

    void ShowOldestToast();
    void Hide();
    void CompleteHiding();

private:
    void show(const AToast& toast);
    void setMessage(const std::string& msg);
    void setChildrenActive(bool active);
};
