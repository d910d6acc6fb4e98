/*
 * Queues named events in two separate directions and runs their listeners later, on whichever
 * thread processes that direction. Firing adds one queued call for each listener registered at
 * that moment and calls nobody itself. Each listener has a shared live flag, so removing it also
 * cancels its calls that are still queued, and an owner mark does the same for listeners of a
 * client that was given up. No lock is held while a handler runs, so handlers may fire, register
 * and remove.
 */
#include "netclient/event.hpp"

#include "engine/core/class_state.hpp"
#include "netclient/dbg.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace Net {

namespace {

// One direction: its listeners by event name and its queues. The lock guards all three; a pass
// takes it only to hand the fired queue over and to take each call off the in-progress queue.
struct Queues {
    std::mutex lock;
    std::map<std::string, std::vector<std::shared_ptr<Event::Pair>>, std::less<>> events;
    std::deque<Event::EventObj> firedEvents;
    std::deque<Event::EventObj> doingEvents;
};

// Built on first use, so registration works whatever the order in which static objects are set up.
Queues& events_in() {
    static Queues q;
    return q;
}
Queues& events_out() {
    static Queues q;
    return q;
}

std::atomic<bool> _isPauseOut{false};

// A reset of the class-wide state thereby drops the listeners and queued calls of both directions.
const bool gResetRegistered = [] {
    engine::ClassStateRegistry::add([] { Event::clear(); });
    return true;
}();

// Stands in for a null argument list, so that fire can read the arguments and handlers get a list
// even when there are none.
const Event::Args& noArgs() {
    static const Event::Args empty = std::make_shared<const std::vector<Value>>();
    return empty;
}

}  // namespace

static Queues& queues(int d) { return d == 0 ? events_in() : events_out(); }

// A thread of a client that was given up leaves the tables and queues alone: what it would
// register, fire or run belongs to a client that is gone, and the tables may be gone too.
bool Event::addPair(Direction d, const std::string& eventName, std::shared_ptr<Pair> pair) {
    (void)gResetRegistered;
    if (LeftBehind::here()) return false;
    if (!pair->obj || !pair->method) {
        Dbg::ERROR_MSG(
            fmt::format("Event::register: no listener for event({}) method[{}]", eventName, pair->funcname));
        return false;
    }
    Queues& q = queues(d);
    std::lock_guard guard(q.lock);
    // Creates the entry for a new name. The entry stays when its last listener is removed, which
    // fire and the hasRegister methods can tell from an unknown name.
    auto& list = q.events[eventName];
    // Registering again moves the listener to the end; calls already queued for it still run.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) {
        // Object and function name together identify a listener, so registering the same pair with
        // another method replaces the earlier one.
        return p->obj == pair->obj && p->funcname == pair->funcname;
    });
    if (it != list.end()) {
        // Taking over the flag lets a later removal also cancel calls queued before the listener
        // was registered again.
        pair->live = (*it)->live;
        list.erase(it);
    } else {
        pair->live = std::make_shared<std::atomic<bool>>(true);
    }
    pair->owner = LeftBehind::mark();
    list.push_back(std::move(pair));
    return true;
}

bool Event::removeOne(Direction d, std::string_view eventName, const void* obj, std::string_view funcname) {
    if (LeftBehind::here()) return false;
    Queues& q = queues(d);
    std::lock_guard guard(q.lock);
    auto found = q.events.find(eventName);
    if (found == q.events.end()) return false;
    auto& list = found->second;
    // At most one entry can match, since addPair replaces a listener with the same object and
    // function name.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& p) { return p->obj == obj && p->funcname == funcname; });
    if (it == list.end()) return false;
    (*it)->live->store(false);
    list.erase(it);
    return true;
}

void Event::removeAll(Direction d, const void* obj) {
    if (LeftBehind::here()) return;
    Queues& q = queues(d);
    std::lock_guard guard(q.lock);
    for (auto& [name, list] : q.events) {
        // Walks from the back. Erasing X from A, X, B returns B, and the next step back lands on
        // A, so no entry is skipped.
        for (auto it = list.end(); it != list.begin();) {
            --it;
            if ((*it)->obj == obj) {
                (*it)->live->store(false);
                it = list.erase(it);
            }
        }
    }
}

void Event::notFound(const std::string& objText, const std::string& funcname) {
    Dbg::ERROR_MSG(fmt::format("Event::register: {}not found method[{}]", objText, funcname));
}

// Stays true after all listeners of the name have been removed one by one; clear is what erases
// the names.
bool Event::hasRegisterOut(std::string_view eventName) {
    Queues& q = events_out();
    std::lock_guard guard(q.lock);
    return q.events.find(eventName) != q.events.end();
}

bool Event::hasRegisterIn(std::string_view eventName) {
    Queues& q = events_in();
    std::lock_guard guard(q.lock);
    return q.events.find(eventName) != q.events.end();
}

namespace {

// Collects owning pointers to the entities among the arguments, so that they live until the queued
// call has run. Lists are searched one level deep, entities already gone are skipped, and the
// result is null when there is nothing to hold.
std::shared_ptr<const std::vector<std::shared_ptr<Entity>>> entitiesOf(const std::vector<Value>& args) {
    std::shared_ptr<std::vector<std::shared_ptr<Entity>>> held;
    auto hold = [&](const Value& v) {
        if (!v.is<Value::EntityRef>()) return;
        if (std::shared_ptr<Entity> e = v.entity()) {
            if (!held) held = std::make_shared<std::vector<std::shared_ptr<Entity>>>();
            held->push_back(std::move(e));
        }
    };
    for (const Value& v : args) {
        hold(v);
        if (const auto* list = v.find<Value::List>())
            for (const Value& item : *list) hold(item);
    }
    return held;
}

}  // namespace

void Event::fire(Direction d, const std::string& eventName, Args args) {
    if (LeftBehind::here()) return;
    if (!args) args = noArgs();
    Queues& q = queues(d);
    {
        std::lock_guard guard(q.lock);
        auto found = q.events.find(eventName);
        if (found != q.events.end()) {
            // A known name without listeners is passed over quietly; only a name that has no entry
            // reaches the warning below.
            if (found->second.empty()) return;
            auto keep = entitiesOf(*args);
            // Three listeners give three calls in registration order, all sharing one argument
            // list and one set of held entities.
            for (const auto& pair : found->second) q.firedEvents.push_back(EventObj{pair, args, keep});
            return;
        }
    }
    // Written after the lock is released, so logging cannot block on this queue.
    Dbg::WARNING_MSG(
        fmt::format("Event::{}: event({}) not found!", d == In ? "fireIn" : "fireOut", eventName));
}

void Event::fireOut(const std::string& eventName, Args args) { fire(Out, eventName, std::move(args)); }
void Event::fireIn(const std::string& eventName, Args args) { fire(In, eventName, std::move(args)); }
void Event::fireAll(const std::string& eventName, Args args) {
    // Passes a copy of the shared pointer, so both directions use the same list and the second
    // call can take the original.
    fire(In, eventName, args);
    fire(Out, eventName, std::move(args));
}
void Event::fireOut(const std::string& eventName, std::vector<Value> args) {
    fireOut(eventName, std::make_shared<const std::vector<Value>>(std::move(args)));
}
void Event::fireIn(const std::string& eventName, std::vector<Value> args) {
    fireIn(eventName, std::make_shared<const std::vector<Value>>(std::move(args)));
}
void Event::fireAll(const std::string& eventName, std::vector<Value> args) {
    fireAll(eventName, std::make_shared<const std::vector<Value>>(std::move(args)));
}

void Event::process(Direction d) {
    if (LeftBehind::here()) return;
    Queues& q = queues(d);
    {
        std::lock_guard guard(q.lock);
        // Appended behind calls left over from a paused pass, which keeps the firing order. Events
        // fired by handlers during this pass stay in firedEvents until the next one.
        for (auto& e : q.firedEvents) q.doingEvents.push_back(std::move(e));
        q.firedEvents.clear();
    }
    for (;;) {
        // Checked before each call, so a handler that pauses stops the ones after it. They stay in
        // doingEvents for the first pass after resume.
        if (d == Out && _isPauseOut.load()) return;
        // A handler that was stuck when its client was given up takes no more calls once it returns.
        if (LeftBehind::here()) return;
        EventObj e;
        {
            std::lock_guard guard(q.lock);
            if (q.doingEvents.empty()) return;
            // Taken off the queue before it runs, so a handler may clear the queues or start
            // another pass without this call being run twice.
            e = std::move(q.doingEvents.front());
            q.doingEvents.pop_front();
        }
        const Pair& pair = *e.info;
        // Read at call time: if the first handler removes the second listener, the second's queued
        // call is skipped here.
        if (!pair.live->load()) continue;
        if (pair.owner && pair.owner->load()) continue;
        if (pair.guarded && !pair.guard) continue;
        try {
            pair.method(e.args);
        } catch (const std::exception& ex) {
            // A handler that throws is logged and the loop goes on, so the remaining calls still
            // run.
            Dbg::ERROR_MSG(fmt::format("Event::{}: event={}\n{}",
                                       d == In ? "processInEvents" : "processOutEvents", pair.funcname,
                                       ex.what()));
        } catch (...) {
            Dbg::ERROR_MSG(fmt::format("Event::{}: event={}\nunknown error",
                                       d == In ? "processInEvents" : "processOutEvents", pair.funcname));
        }
    }
}

void Event::processInEvents() { process(In); }
void Event::processOutEvents() { process(Out); }

// Drops the waiting calls of both directions but keeps the listeners. It also lifts a pause.
void Event::clearFiredEvents() {
    if (LeftBehind::here()) return;
    {
        Queues& q = events_out();
        std::lock_guard guard(q.lock);
        q.firedEvents.clear();
        q.doingEvents.clear();
    }
    {
        Queues& q = events_in();
        std::lock_guard guard(q.lock);
        q.firedEvents.clear();
        q.doingEvents.clear();
    }
    _isPauseOut.store(false);
}

void Event::clear() {
    if (LeftBehind::here()) return;
    for (Queues* q : {&events_out(), &events_in()}) {
        std::lock_guard guard(q->lock);
        // The flags go down as well as the lists, so a call already taken off its queue but not
        // yet checked is skipped too.
        for (auto& [name, list] : q->events)
            for (auto& pair : list) pair->live->store(false);
        q->events.clear();
    }
    // Runs after the loop has released the locks, because it takes the same ones again.
    clearFiredEvents();
}

// Removes only the listeners and calls whose owner mark says the client was given up; those
// without an owner stay. Event names are kept even when their lists become empty.
void Event::forgetLeftBehind() {
    auto cut = [](const std::shared_ptr<const Pair>& p) { return p->owner && p->owner->load(); };
    for (Queues* q : {&events_out(), &events_in()}) {
        std::lock_guard guard(q->lock);
        for (auto& [name, list] : q->events)
            std::erase_if(list, [&](const std::shared_ptr<Pair>& p) {
                if (!cut(p)) return false;
                p->live->store(false);
                return true;
            });
        std::erase_if(q->firedEvents, [&](const EventObj& e) { return cut(e.info); });
        std::erase_if(q->doingEvents, [&](const EventObj& e) { return cut(e.info); });
    }
}

// Holds back the out direction alone. Events can still be fired and pile up until resume.
void Event::pause() { _isPauseOut.store(true); }
void Event::resume() { _isPauseOut.store(false); }
bool Event::isPause() { return _isPauseOut.load(); }

// Counts calls waiting for a pass and those a pass has taken over but not begun; the one now
// running is no longer included.
std::size_t Event::pendingOut() {
    Queues& q = events_out();
    std::lock_guard guard(q.lock);
    return q.firedEvents.size() + q.doingEvents.size();
}

std::size_t Event::pendingIn() {
    Queues& q = events_in();
    std::lock_guard guard(q.lock);
    return q.firedEvents.size() + q.doingEvents.size();
}

}  // namespace Net
