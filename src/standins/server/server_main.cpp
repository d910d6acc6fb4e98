// brackenloop-server: the local game server on its own, so that several games can meet on it.
#include "standins/server/game_server.hpp"
#include "standins/server/log.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli{
        "The Brackenloop game server: accounts, coins, skins, records, ranks, chat and the online room."};
    server::ServerOptions options;
    std::string dataDir = ".";
    cli.add_option("--bind", options.bind, "the address to listen on")->capture_default_str();
    cli.add_option("--port", options.port, "the loginapp's port; the baseapp takes a free one")
        ->capture_default_str();
    cli.add_option("--data-dir", dataDir, "the folder of the server's database")->capture_default_str();
    // A file rather than the key itself, so that the key shows in no process list.
    std::string advertKeyFile;
    cli.add_option("--advert-key-file", advertKeyFile,
                   "a file whose first line is the advert key sent to clients")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);
    if (!advertKeyFile.empty()) {
        std::ifstream in(advertKeyFile);
        std::getline(in, options.advertKey);
        if (!in && options.advertKey.empty()) {
            std::cerr << "brackenloop-server: cannot read the advert key from " << advertKeyFile << '\n';
            return 2;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    options.database = (std::filesystem::path(dataDir) / "brackenloop-server.db").string();

    // The signals are taken here, by this thread alone, before any other thread exists.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    std::unique_ptr<server::GameServer> s = server::GameServer::start(options, &error);
    if (!s) {
        std::cerr << "brackenloop-server: " << error << '\n';
        return 1;
    }
    int signal = 0;
    sigwait(&signals, &signal);
    server::logLine(fmt::format("stopping on signal {}", signal));
    s->stop();
    return 0;
}
