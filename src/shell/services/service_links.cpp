/*
 * Passes each call on to the function registered in `links`, testing it first because an empty
 * std::function throws when called; an unset term link hands the English text back without a
 * warning.
 */
#include "shell/services/service_links.hpp"

#include "engine/core/log.hpp"

namespace shell {

void publicAvatarRPC(const std::string& call, const std::string& data) {
    if (links->publicAvatarRPC)
        links->publicAvatarRPC(call, data);
    else
        engine::Log::warnf("publicAvatarRPC {} {}: no server link, dropped", call, data);
}

void showInfo(const std::string& text) {
    if (links->info)
        links->info(text);
    else
        engine::Log::warnf("status line not linked: {}", text);
}

std::string term(const std::string& english) { return links->term ? links->term(english) : english; }

}  // namespace shell
