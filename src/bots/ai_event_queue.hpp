// The urgency-ordered queue that a bot brain keeps of what its sensors saw. Both bot brains share
// it and differ only in their event types and effect tables: a lower type is more urgent, each type
// says how long its events stay, whether they may steer and boost, how often they get a reaction
// and whether they react on every pick or once.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace bots {

struct EventEffect {
    float fKeepTime = 0.2f;
    bool bDir = true;
    bool bRunOrItem = false;
    int iResponseRate = 100;
    bool bDealRepeat = false;
};

// A brain's effects by event type, with the effect that serves a type missing from the map.
template <class Type>
struct EffectTable {
    std::map<Type, EventEffect> effects;
    EventEffect defaultEffect{};
    // The shortest boost that a chase asks for, before the event's own keep time.
    float fMinRunTime = 2.0f;

    const EventEffect& of(Type t) const {
        auto it = effects.find(t);
        return it == effects.end() ? defaultEffect : it->second;
    }
};

template <class Type>
struct AIEventInfo {
    Type aiType{};
    float fHappenTime = 0;
    // May be destroyed while the event waits; every use tests it.
    engine::Ref<engine::GameObject> oHappenObj;
    bool bDealed = false;
};

template <class Type>
class AIEventQueue {
public:
    using Info = AIEventInfo<Type>;
    static constexpr std::size_t kMaxEvents = 20;

    explicit AIEventQueue(const EffectTable<Type>* table) : table_(table) {}

    // A once-only type queues behind older events of its type; a repeating type goes in front of
    // them, so the newest sighting of a close body is the one reacted to. When the queue is full
    // the least urgent entry falls off the end, which may be the new one.
    void add(Type type, engine::GameObject* obj, float now) {
        Info info{type, now, engine::Ref<engine::GameObject>(obj), false};
        const bool repeat = table_->of(type).bDealRepeat;
        auto it = arrAIEventInfo.begin();
        for (; it != arrAIEventInfo.end(); ++it)
            if (it->aiType > type || (repeat && it->aiType == type)) break;
        arrAIEventInfo.insert(it, std::move(info));
        if (arrAIEventInfo.size() > kMaxEvents) arrAIEventInfo.pop_back();
    }

    bool isEventTimeout(const Info& e, float now) const {
        return now >= e.fHappenTime + table_->of(e.aiType).fKeepTime;
    }

    void expire(float now) {
        std::erase_if(arrAIEventInfo, [&](const Info& e) { return isEventTimeout(e, now); });
    }

    // The front entry is the pick. It is handed out when it has not reacted yet or its type reacts
    // on every pick; every other entry loses its mark, so an event pushed back by a more urgent one
    // reacts again once it returns to the front.
    std::optional<Info> getValidEvent() {
        if (arrAIEventInfo.empty()) return std::nullopt;
        Info& front = arrAIEventInfo.front();
        const bool react = !front.bDealed || table_->of(front.aiType).bDealRepeat;
        for (Info& e : arrAIEventInfo) e.bDealed = false;
        front.bDealed = true;
        if (!react) return std::nullopt;
        return front;
    }

    bool contains(Type type) const {
        for (const Info& e : arrAIEventInfo)
            if (e.aiType == type) return true;
        return false;
    }

    const std::vector<Info>& events() const { return arrAIEventInfo; }
    bool empty() const { return arrAIEventInfo.empty(); }
    void clear() { arrAIEventInfo.clear(); }

private:
    const EffectTable<Type>* table_;
    std::vector<Info> arrAIEventInfo;
};

}  // namespace bots
