// The named events between the game and the game-server client, the only road between them. The
// game fires "in" events (requests) that the network side runs on its own thread; the network side
// fires "out" events (what the server said) that the main thread runs once per physics step. A
// listener registers a handler under an event's name; a firing queues one call per listener, and
// the next pass of that direction makes the calls, with no lock held, so a handler may fire or
// register in turn.
//
//   Net::Event::registerOut("onReqEnemyName", this, "onReqEnemyName");   // by name, from netMethods()
//   Net::Event::registerOut("onReqEnemyName", this, &GameSaveData::onReqEnemyName);
//   Net::Event::fireIn("sendUserRecord", {"enterFight", 1005});
//
// A call queued for a listener that has been deregistered, or whose component has been destroyed,
// is dropped when its turn comes.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/object.hpp"
#include "netclient/event_binding.hpp"
#include "netclient/left_behind.hpp"
#include "netclient/value.hpp"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Net {

class Event {
public:
    using Args = EventArgs;

    // One listener: the object, the handler's name and the bound handler.
    struct Pair {
        const void* obj = nullptr;
        std::string funcname;
        EventMethod method;
        // For components: the handler is not called once the component is gone. Read only on the
        // main thread, in the out pass.
        engine::Ref<engine::Object> guard;
        bool guarded = false;
        // Cleared when the listener is deregistered; shared with an earlier registration of the same
        // object and name, whose queued calls then go too.
        std::shared_ptr<std::atomic<bool>> live;
        // The client whose thread registered it, when one did: once that client is given up the
        // listener hears nothing more, and forgetLeftBehind() removes it.
        LeftBehind::Mark owner;
    };
    // One queued call.
    struct EventObj {
        std::shared_ptr<const Pair> info;
        Args args;
        // The entities among the arguments, held until the call has been made, so that one the
        // network side lets go meanwhile still reaches its listener whole.
        std::shared_ptr<const std::vector<std::shared_ptr<Entity>>> keep;
    };

    // By name: the handler is looked up in the class's netMethods(). A name the class does not list
    // is logged as an error and registers nothing.
    template <HasNetMethods T>
    static bool registerOut(const std::string& eventName, T* obj, const std::string& funcname) {
        return registerByName(Out, eventName, obj, funcname);
    }
    template <HasNetMethods T>
    static bool registerIn(const std::string& eventName, T* obj, const std::string& funcname) {
        return registerByName(In, eventName, obj, funcname);
    }
    // A member function, under the event's own name, as handlers are named after their events.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static bool registerOut(const std::string& eventName, T* obj, M method) {
        return registerOut(eventName, obj, eventName, method);
    }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static bool registerIn(const std::string& eventName, T* obj, M method) {
        return registerIn(eventName, obj, eventName, method);
    }
    // A member function or a lambda under a name of its own, for deregistering by that name.
    template <class T, class F>
    static bool registerOut(const std::string& eventName, T* obj, const std::string& funcname, F&& handler) {
        return add(Out, eventName, obj, funcname, bind(obj, std::forward<F>(handler)));
    }
    template <class T, class F>
    static bool registerIn(const std::string& eventName, T* obj, const std::string& funcname, F&& handler) {
        return add(In, eventName, obj, funcname, bind(obj, std::forward<F>(handler)));
    }

    // Removes the first listener of this object under this handler name; true when there was one.
    template <class T>
    static bool deregisterOut(const std::string& eventName, const T* obj, const std::string& funcname) {
        return removeOne(Out, eventName, identityOf(obj), funcname);
    }
    template <class T>
    static bool deregisterIn(const std::string& eventName, const T* obj, const std::string& funcname) {
        return removeOne(In, eventName, identityOf(obj), funcname);
    }
    // Removes every listener of this object, under every name.
    template <class T>
    static bool deregisterOut(const T* obj) {
        removeAll(Out, identityOf(obj));
        return true;
    }
    template <class T>
    static bool deregisterIn(const T* obj) {
        removeAll(In, identityOf(obj));
        return true;
    }

    // The name has a list in that direction's table, even an empty one.
    static bool hasRegisterOut(std::string_view eventName);
    static bool hasRegisterIn(std::string_view eventName);

    // Queues one call per listener of the name. A name nobody ever registered is logged and
    // dropped; a name whose listeners have all left is dropped quietly. Any thread may fire.
    static void fireOut(const std::string& eventName, Args args);
    static void fireIn(const std::string& eventName, Args args);
    static void fireAll(const std::string& eventName, Args args);
    static void fireOut(const std::string& eventName, std::vector<Value> args = {});
    static void fireIn(const std::string& eventName, std::vector<Value> args = {});
    static void fireAll(const std::string& eventName, std::vector<Value> args = {});

    // Runs what is queued: in events on the network thread, out events on the main thread. Calls
    // queued while a pass runs wait for the next one.
    static void processInEvents();
    static void processOutEvents();

    // Drops every queued call of both directions, including the rest of a pass that is running,
    // and ends the pause.
    static void clearFiredEvents();
    // Forgets every listener as well.
    static void clear();
    // Forgets the listeners registered by the threads of a client that was given up, and the calls
    // queued for them.
    static void forgetLeftBehind();

    // Holds the out pass; the calls wait for resume().
    static void pause();
    static void resume();
    static bool isPause();

    // Calls waiting in a direction, for tests and the debug console.
    static std::size_t pendingOut();
    static std::size_t pendingIn();

private:
    enum Direction { In, Out };

    template <class T, class F>
    static EventMethod bind(T* obj, F&& handler) {
        if constexpr (std::is_member_function_pointer_v<std::decay_t<F>>) {
            return bindMethod(obj, handler);
        } else {
            return bindCallable(std::forward<F>(handler));
        }
    }

    template <class T>
    static bool registerByName(Direction d, const std::string& eventName, T* obj,
                               const std::string& funcname) {
        if (!obj) return add(d, eventName, obj, funcname, {});
        const auto* entry = T::netMethods().find(funcname);
        if (!entry) {
            notFound(objectText(obj), funcname);
            return false;
        }
        return add(d, eventName, obj, funcname, entry->bind(obj));
    }

    template <class T>
    static bool add(Direction d, const std::string& eventName, T* obj, const std::string& funcname,
                    EventMethod method) {
        auto pair = std::make_shared<Pair>();
        pair->obj = obj ? identityOf(obj) : nullptr;
        pair->funcname = funcname;
        pair->method = std::move(method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (obj && d == Out) {
                pair->guard = engine::Ref<engine::Object>(static_cast<engine::Object*>(obj));
                pair->guarded = true;
            }
        }
        return addPair(d, eventName, std::move(pair));
    }

    static bool addPair(Direction d, const std::string& eventName, std::shared_ptr<Pair> pair);
    static bool removeOne(Direction d, std::string_view eventName, const void* obj,
                          std::string_view funcname);
    static void removeAll(Direction d, const void* obj);
    static void notFound(const std::string& objText, const std::string& funcname);
    static void fire(Direction d, const std::string& eventName, Args args);
    static void process(Direction d);
};

}  // namespace Net
