// How an event handler is found by its name and called with an argument list. A class lists its
// handlers once, each name bound to a member function:
//
//   static const Net::Methods<GameSaveData>& netMethods() {
//       static const Net::Methods<GameSaveData> methods{{"onReqEnemyName", &GameSaveData::onReqEnemyName}};
//       return methods;
//   }
//
// and a listener then registers by name. A handler takes the values of a firing as typed
// parameters; a value of another kind than a parameter asks for (or a list of the wrong length)
// fails that call with ArgumentMismatch, except that a float is taken where a double is asked for.
#pragma once

#include "engine/object/component.hpp"
#include "netclient/entity.hpp"
#include "netclient/value.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Net {

// The values of one firing, shared by every listener it reaches and never copied.
using EventArgs = std::shared_ptr<const std::vector<Value>>;
// A bound handler: its object and member function, or a function of its own.
using EventMethod = std::function<void(const EventArgs&)>;

struct ArgumentMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

// An entity argument on its way into a handler, holding the entity for the length of the call.
template <class E>
struct EntityArg {
    std::shared_ptr<E> held;
    operator E*() const { return held.get(); }
    operator std::shared_ptr<E>() const { return held; }
};

template <class E>
EntityArg<E> entityArg(const Value& v, std::size_t i) {
    if (v.isNone()) return {};
    if (!v.is<Value::EntityRef>())
        throw ArgumentMismatch(
            fmt::format("argument {} is {}, the handler takes an entity", i + 1, v.kindName()));
    std::shared_ptr<Entity> e = v.entity();
    if constexpr (std::is_same_v<E, Entity>) {
        return {std::move(e)};
    } else {
        std::shared_ptr<E> typed = std::dynamic_pointer_cast<E>(e);
        if (e && !typed)
            throw ArgumentMismatch(fmt::format("argument {} is an entity of another class", i + 1));
        return {std::move(typed)};
    }
}

// One value as the parameter type P asks for it.
template <class P>
decltype(auto) argAs(const Value& v, std::size_t i) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, Value>) {
        return (v);
    } else if constexpr (std::is_pointer_v<D> &&
                         std::is_base_of_v<Entity, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        return entityArg<std::remove_cv_t<std::remove_pointer_t<D>>>(v, i);
    } else if constexpr (IsSharedPtr<D>::value) {
        using E = std::remove_cv_t<typename IsSharedPtr<D>::Element>;
        static_assert(std::is_base_of_v<Entity, E>, "a shared pointer parameter takes an entity");
        return entityArg<E>(v, i);
    } else if constexpr (std::is_same_v<D, double>) {
        if (const float* f = v.find<float>()) return static_cast<double>(*f);
        if (const double* d = v.find<double>()) return static_cast<double>(*d);
        throw ArgumentMismatch(
            fmt::format("argument {} is {}, the handler takes double", i + 1, v.kindName()));
    } else {
        static_assert(Value::isKind<D>(), "an event handler takes the kinds of values that a Value holds");
        if (const D* p = v.find<D>()) return (*p);
        throw ArgumentMismatch(fmt::format("argument {} is {}, the handler takes {}", i + 1, v.kindName(),
                                           kindNameAt(kindIndex<D>())));
    }
}

// Calls `call` with the array's values as P..., after checking their number.
template <class... P, class Call>
void callWith(const EventArgs& args, Call&& call) {
    if constexpr (sizeof...(P) == 1 && (std::is_same_v<std::remove_cvref_t<P>, EventArgs> && ...)) {
        call(args);
    } else {
        static const std::vector<Value> kNone;
        const std::vector<Value>& a = args ? *args : kNone;
        if (a.size() != sizeof...(P))
            throw ArgumentMismatch(
                fmt::format("the handler takes {} arguments, the event has {}", sizeof...(P), a.size()));
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            call(argAs<P>(a[I], I)...);
        }(std::index_sequence_for<P...>{});
    }
}

template <class F>
struct CallableOf;
template <class F, class R, class... P>
struct CallableOf<R (F::*)(P...) const> {
    template <class G>
    static EventMethod bind(G&& g) {
        return [g = std::forward<G>(g)](const EventArgs& args) {
            callWith<P...>(args, [&](auto&&... x) { g(std::forward<decltype(x)>(x)...); });
        };
    }
};
template <class F, class R, class... P>
struct CallableOf<R (F::*)(P...)> : CallableOf<R (F::*)(P...) const> {};

}  // namespace detail

// A member function of T (or of a base of T) bound to an object.
template <class T, class U, class R, class... P>
    requires std::is_base_of_v<U, T>
EventMethod bindMethod(T* obj, R (U::*method)(P...)) {
    return [obj, method](const EventArgs& args) {
        detail::callWith<P...>(args, [&](auto&&... x) { (obj->*method)(std::forward<decltype(x)>(x)...); });
    };
}
template <class T, class U, class R, class... P>
    requires std::is_base_of_v<U, T>
EventMethod bindMethod(T* obj, R (U::*method)(P...) const) {
    return [obj, method](const EventArgs& args) {
        detail::callWith<P...>(args, [&](auto&&... x) { (obj->*method)(std::forward<decltype(x)>(x)...); });
    };
}
// A function or lambda with typed parameters (or one EventArgs parameter for the whole list).
template <class F>
EventMethod bindCallable(F&& f) {
    using D = std::decay_t<F>;
    return detail::CallableOf<decltype(&D::operator())>::bind(std::forward<F>(f));
}

// The handlers of a class by name.
template <class T>
class Methods {
public:
    struct Entry {
        std::string name;
        std::function<EventMethod(T*)> bind;

        template <class U, class R, class... P>
            requires std::is_base_of_v<U, T>
        Entry(std::string n, R (U::*m)(P...))
            : name(std::move(n)), bind([m](T* o) { return bindMethod(o, m); }) {}
        template <class U, class R, class... P>
            requires std::is_base_of_v<U, T>
        Entry(std::string n, R (U::*m)(P...) const)
            : name(std::move(n)), bind([m](T* o) { return bindMethod(o, m); }) {}
        Entry(std::string n, std::function<EventMethod(T*)> b) : name(std::move(n)), bind(std::move(b)) {}
    };

    Methods(std::initializer_list<Entry> entries) : entries_(entries) {}
    // A class's table with its base's handlers in it as well, so that inherited ones are found.
    template <class B>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    Methods(const Methods<B>& base, std::initializer_list<Entry> own) : entries_(own) {
        for (const auto& e : base.entries())
            entries_.push_back(
                Entry{e.name, std::function<EventMethod(T*)>([b = e.bind](T* o) { return b(o); })});
    }

    // The class's own entry comes first, so a derived class's handler hides its base's.
    const Entry* find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

template <class T>
concept HasNetMethods = requires {
    { T::netMethods() } -> std::convertible_to<const Methods<T>&>;
};

namespace detail {

inline std::string demangled(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : name;
    std::free(out);
    return s;
}

}  // namespace detail

// How a listener is named in log lines: a component as "object (Class)", anything else by class.
template <class T>
std::string objectText(const T* obj) {
    std::string type = detail::demangled(typeid(*obj).name());
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        return fmt::format("{} ({})", obj->gameObject().name(), type);
    } else {
        return type;
    }
}

// The address that stands for an object whichever of its bases it is seen through.
template <class T>
const void* identityOf(const T* obj) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(obj);
    } else {
        return obj;
    }
}

}  // namespace Net
