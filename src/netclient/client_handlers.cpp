/*
 * Maps message names to callable entries that run the matching NetApp member. Adapt gives the
 * members one call signature: a member that takes the stream parses the body itself, while others
 * get typed arguments, either converted from decoded values or read from the body. kFixed and
 * kVariants hold the entries, and byName indexes both on first use for findClientHandler and
 * allClientHandlers. Decoded arguments that do not fit the member's parameters raise TypeError
 * before the member runs.
 */
#include "netclient/client_handlers.hpp"

#include "netclient/memory_stream.hpp"
#include "netclient/net_app.hpp"
#include "netclient/net_types.hpp"
#include "netclient/position_fields.hpp"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

namespace Net {

namespace {

// A decoded argument as the handler's parameter type: any integer of the right range for an
// integer, any number for a float, a text for a text.
template <class T>
std::remove_cvref_t<T> argAs(const Value& v, std::size_t i) {
    using D = std::remove_cvref_t<T>;
    // The target type picks one branch at compile time. A value of the wrong kind falls out of its
    // branch and reaches the throw at the end.
    if constexpr (std::is_same_v<D, std::string>) {
        if (const std::string* s = v.find<std::string>()) return *s;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (const float* f = v.find<float>()) return static_cast<D>(*f);
        // A double is accepted for a float parameter, at the cost of precision.
        if (const double* d = v.find<double>()) return static_cast<D>(*d);
    } else {
        D out{};
        bool ok = false;
        std::visit(
            [&](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                // bool is left out because it is not taken for a number here, and std::in_range
                // does not accept it.
                if constexpr (std::is_integral_v<X> && !std::is_same_v<X, bool>) {
                    // The value decides, not the width: an int32 of 200 fits a uint8 parameter,
                    // while 300 or -1 is refused.
                    if (std::in_range<D>(x)) {
                        out = static_cast<D>(x);  // NOLINT(bugprone-signed-char-misuse): int8 is a number
                        ok = true;
                    }
                }
            },
            v.variant());
        if (ok) return out;
    }
    throw TypeError(fmt::format("argument {} is {}, which does not fit the handler", i + 1, v.kindName()));
}

// An argument read straight from the body, for a descriptor that names no types.
template <class T>
std::remove_cvref_t<T> readAs(MemoryStream& s) {
    using D = std::remove_cvref_t<T>;
    // The parameter type alone decides how the bytes are read, so it must match what the message
    // carries. A type not listed falls through to readUint64, so a new kind of parameter needs its
    // own branch.
    if constexpr (std::is_same_v<D, std::string>)
        return s.readString();
    else if constexpr (std::is_same_v<D, float>)
        return s.readFloat();
    else if constexpr (std::is_same_v<D, double>)
        return s.readDouble();
    else if constexpr (std::is_same_v<D, std::int8_t>)
        return s.readInt8();
    else if constexpr (std::is_same_v<D, std::int16_t>)
        return s.readInt16();
    else if constexpr (std::is_same_v<D, std::int32_t>)
        return s.readInt32();
    else if constexpr (std::is_same_v<D, std::int64_t>)
        return s.readInt64();
    else if constexpr (std::is_same_v<D, std::uint8_t>)
        return s.readUint8();
    else if constexpr (std::is_same_v<D, std::uint16_t>)
        return s.readUint16();
    else if constexpr (std::is_same_v<D, std::uint32_t>)
        return s.readUint32();
    else
        return s.readUint64();
}

// Left undefined, so a member whose signature matches neither form below stops the build.
template <auto M>
struct Adapt;

template <void (NetApp::*M)(MemoryStream&)>
struct Adapt<M> {
    static constexpr bool stream = true;
    // Decoded arguments are ignored, since the member reads the stream itself.
    static void call(NetApp& app, MemoryStream& s, const std::vector<Value>*) { (app.*M)(s); }
};

// The constraint leaves a lone MemoryStream& to the form above; otherwise both would match it. A
// member without parameters fits here with an empty pack.
template <class... P, void (NetApp::*M)(P...)>
    requires(!(sizeof...(P) == 1 && (std::is_same_v<P, MemoryStream&> && ...)))
struct Adapt<M> {
    static constexpr bool stream = false;
    static void call(NetApp& app, MemoryStream& s, const std::vector<Value>* args) {
        // A null list means the values are still in the body; an empty one is a decoded message
        // without arguments.
        if (!args) {
            // Read in order: braces sequence the reads left to right.
            std::tuple<std::remove_cvref_t<P>...> values{readAs<P>(s)...};
            // The tuple owns the values until the call returns, so reference parameters stay valid
            // during it.
            std::apply([&](auto&... v) { (app.*M)(v...); }, values);
            return;
        }
        // Checked before indexing, as the expansion below reads one element for each parameter.
        if (args->size() != sizeof...(P))
            throw TypeError(fmt::format("the handler takes {} arguments, the message has {}", sizeof...(P),
                                        args->size()));
        // The order in which a call evaluates its arguments is unspecified, which does not matter
        // here: the values are already decoded, and all conversions finish before the member runs.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (app.*M)(argAs<P>((*args)[I], I)...);
        }(std::index_sequence_for<P...>{});
    }
};

// The member is a template argument, so an entry points to a plain function of its own with no
// stored state.
template <auto M>
constexpr ClientHandler entry(std::string_view name) {
    return ClientHandler{name, Adapt<M>::stream, &Adapt<M>::call};
}

template <std::size_t I>
constexpr ClientHandler variantEntry() {
    // Being a constant, it can serve as a template argument inside the lambda without a capture; a
    // capture would prevent the conversion to a function pointer.
    constexpr unsigned fields = PositionFields::kVariants[I].fields;
    // The name here is only the suffix; byName adds the prefix for the key, so a variant's entry
    // name and its key differ.
    return ClientHandler{PositionFields::kVariants[I].suffix, true,
                         [](NetApp& app, MemoryStream& s, const std::vector<Value>*) {
                             app.Client_onUpdateData_variant<fields>(s);
                         }};
}

using A = NetApp;

// A new handler needs both a line here and a larger array size. The text is the lookup key, and
// nothing checks that it agrees with the member beside it.
const std::array<ClientHandler, 40> kFixed = {{
    entry<&A::Client_onHelloCB>("Client_onHelloCB"),
    entry<&A::Client_onVersionNotMatch>("Client_onVersionNotMatch"),
    entry<&A::Client_onScriptVersionNotMatch>("Client_onScriptVersionNotMatch"),
    entry<&A::Client_onKicked>("Client_onKicked"),
    entry<&A::Client_onLoginFailed>("Client_onLoginFailed"),
    entry<&A::Client_onLoginSuccessfully>("Client_onLoginSuccessfully"),
    entry<&A::Client_onLoginBaseappFailed>("Client_onLoginBaseappFailed"),
    entry<&A::Client_onReLoginBaseappFailed>("Client_onReLoginBaseappFailed"),
    entry<&A::Client_onReLoginBaseappSuccessfully>("Client_onReLoginBaseappSuccessfully"),
    entry<&A::Client_onCreateAccountResult>("Client_onCreateAccountResult"),
    entry<&A::Client_onReqAccountResetPasswordCB>("Client_onReqAccountResetPasswordCB"),
    entry<&A::Client_onReqAccountBindEmailCB>("Client_onReqAccountBindEmailCB"),
    entry<&A::Client_onReqAccountNewPasswordCB>("Client_onReqAccountNewPasswordCB"),
    entry<&A::Client_onAppActiveTickCB>("Client_onAppActiveTickCB"),
    entry<&A::Client_onImportClientMessages>("Client_onImportClientMessages"),
    entry<&A::Client_onImportServerErrorsDescr>("Client_onImportServerErrorsDescr"),
    entry<&A::Client_onImportClientEntityDef>("Client_onImportClientEntityDef"),
    entry<&A::Client_onCreatedProxies>("Client_onCreatedProxies"),
    entry<&A::Client_onEntityDestroyed>("Client_onEntityDestroyed"),
    entry<&A::Client_onEntityEnterWorld>("Client_onEntityEnterWorld"),
    entry<&A::Client_onEntityLeaveWorld>("Client_onEntityLeaveWorld"),
    entry<&A::Client_onEntityLeaveWorldOptimized>("Client_onEntityLeaveWorldOptimized"),
    entry<&A::Client_onEntityEnterSpace>("Client_onEntityEnterSpace"),
    entry<&A::Client_onEntityLeaveSpace>("Client_onEntityLeaveSpace"),
    entry<&A::Client_onControlEntity>("Client_onControlEntity"),
    entry<&A::Client_initSpaceData>("Client_initSpaceData"),
    entry<&A::Client_setSpaceData>("Client_setSpaceData"),
    entry<&A::Client_delSpaceData>("Client_delSpaceData"),
    entry<&A::Client_onStreamDataStarted>("Client_onStreamDataStarted"),
    entry<&A::Client_onStreamDataRecv>("Client_onStreamDataRecv"),
    entry<&A::Client_onStreamDataCompleted>("Client_onStreamDataCompleted"),
    entry<&A::Client_onUpdateBasePos>("Client_onUpdateBasePos"),
    entry<&A::Client_onUpdateBasePosXZ>("Client_onUpdateBasePosXZ"),
    entry<&A::Client_onUpdateBaseDir>("Client_onUpdateBaseDir"),
    entry<&A::Client_onUpdateData>("Client_onUpdateData"),
    entry<&A::Client_onSetEntityPosAndDir>("Client_onSetEntityPosAndDir"),
    entry<&A::Client_onUpdatePropertys>("Client_onUpdatePropertys"),
    entry<&A::Client_onUpdatePropertysOptimized>("Client_onUpdatePropertysOptimized"),
    entry<&A::Client_onRemoteMethodCall>("Client_onRemoteMethodCall"),
    entry<&A::Client_onRemoteMethodCallOptimized>("Client_onRemoteMethodCallOptimized"),
}};

// The 23 position variants, named "Client_onUpdateData_" + suffix.
const std::array<ClientHandler, 23> kVariants = []<std::size_t... I>(std::index_sequence<I...>) {
    // Expands variantEntry for indices 0 to 22, so the entries keep the order of
    // PositionFields::kVariants. The array size and the sequence length must change together.
    return std::array<ClientHandler, 23>{variantEntry<I>()...};
}(std::make_index_sequence<23>{});

const std::map<std::string, const ClientHandler*, std::less<>>& byName() {
    static const auto table = [] {
        // The transparent comparison allows a lookup by string_view without building a string.
        std::map<std::string, const ClientHandler*, std::less<>> t;
        // The pointers stay valid because both arrays live as long as the program. A repeated name
        // would keep the later entry.
        for (const ClientHandler& h : kFixed) t[std::string(h.name)] = &h;
        for (const ClientHandler& h : kVariants) t["Client_onUpdateData_" + std::string(h.name)] = &h;
        return t;
    }();
    return table;
}

}  // namespace

const ClientHandler* findClientHandler(std::string_view name) {
    auto it = byName().find(name);
    return it == byName().end() ? nullptr : it->second;
}

std::vector<const ClientHandler*> allClientHandlers() {
    std::vector<const ClientHandler*> out;
    // Walking the map gives the entries in key order, not in the order of the arrays.
    for (const auto& [name, h] : byName()) out.push_back(h);
    return out;
}

}  // namespace Net
