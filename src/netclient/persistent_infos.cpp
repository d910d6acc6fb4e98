#include "netclient/persistent_infos.hpp"

#include "netclient/dbg.hpp"
#include "netclient/net_app.hpp"

#include <fmt/format.h>

#include <unistd.h>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Net {

namespace {

// Parts of a file name taken from settings keep only what a name can safely hold.
std::string namePart(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
    return out;
}

}  // namespace

PersistentInfos::PersistentInfos(std::string path) : _persistentDataPath(std::move(path)) { loadAll(); }

bool PersistentInfos::usableDigest(const std::string& digest) {
    if (digest.empty() || digest.size() > MAX_DIGEST) return false;
    for (char c : digest)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string PersistentInfos::baseSuffix() const {
    NetApp* app = NetApp::app;
    const std::string clientVersion = app ? app->clientVersion : "0.9.0";
    const std::string scriptVersion = app ? app->clientScriptVersion : "0.1.0";
    const std::string ip = app ? app->getInitArgs().ip : "";
    const int port = app ? app->getInitArgs().port : 0;
    return namePart(clientVersion + "." + scriptVersion + "." + ip + "." + std::to_string(port));
}

void PersistentInfos::loadAll() {
    const std::vector<std::uint8_t> digest = loadFile(_persistentDataPath, "protocol.digest." + baseSuffix());
    const std::string text(digest.begin(), digest.end());
    if (!usableDigest(text)) {
        _digest.clear();
        clearMessageFiles();
        return;
    }
    _digest = text;
    const std::string suffix = fullSuffix();
    const auto loginapp = loadFile(_persistentDataPath, "loginapp_clientMessages." + suffix);
    const auto baseapp = loadFile(_persistentDataPath, "baseapp_clientMessages." + suffix);
    const auto errors = loadFile(_persistentDataPath, "serverErrorsDescr." + suffix);
    const auto entitydef = loadFile(_persistentDataPath, "clientEntityDef." + suffix);
    // Every piece or none: a table missing from the cache would otherwise count as imported.
    if (loginapp.empty() || baseapp.empty() || errors.empty() || entitydef.empty()) {
        if (!loginapp.empty() || !baseapp.empty() || !errors.empty() || !entitydef.empty())
            Dbg::WARNING_MSG(
                "PersistentInfos::loadAll(): the cache is incomplete, the tables will be imported again!");
        return;
    }
    try {
        NetApp::app.get()->importMessagesFromMemoryStream(loginapp, baseapp, entitydef, errors);
    } catch (const std::exception& e) {
        Dbg::ERROR_MSG(fmt::format("PersistentInfos::loadAll(): is error({})!", e.what()));
        clearMessageFiles();
    }
}

void PersistentInfos::onServerDigest(const std::string& currserver, const std::string& serverProtocolMD5,
                                     const std::string& serverEntitydefMD5) {
    if (currserver == "baseapp") return;
    const std::string digest = serverProtocolMD5 + serverEntitydefMD5;
    if (!usableDigest(digest)) {
        Dbg::WARNING_MSG(
            "PersistentInfos::onServerDigest(): the server's digest cannot name a file, no cache this time!");
        enabled_ = false;
        if (digest != _digest) {
            _digest.clear();
            NetApp::resetMessages();
        }
        return;
    }
    enabled_ = true;
    if (digest == _digest) return;
    _digest = digest;
    clearMessageFiles();
    const std::string name = "protocol.digest." + baseSuffix();
    if (loadFile(_persistentDataPath, name).empty())
        createFile(_persistentDataPath, name, std::vector<std::uint8_t>(_digest.begin(), _digest.end()));
}

void PersistentInfos::onImportClientMessages(const std::string& currserver,
                                             const std::vector<std::uint8_t>& datas) {
    if (!enabled_ || _digest.empty()) return;
    createFile(
        _persistentDataPath,
        (currserver == "loginapp" ? "loginapp_clientMessages." : "baseapp_clientMessages.") + fullSuffix(),
        datas);
}

void PersistentInfos::onImportServerErrorsDescr(const std::vector<std::uint8_t>& datas) {
    if (!enabled_ || _digest.empty()) return;
    createFile(_persistentDataPath, "serverErrorsDescr." + fullSuffix(), datas);
}

void PersistentInfos::onImportClientEntityDef(const std::vector<std::uint8_t>& datas) {
    if (!enabled_ || _digest.empty()) return;
    createFile(_persistentDataPath, "clientEntityDef." + fullSuffix(), datas);
}

void PersistentInfos::onVersionNotMatch(const std::string&, const std::string&) { clearMessageFiles(); }
void PersistentInfos::onScriptVersionNotMatch(const std::string&, const std::string&) { clearMessageFiles(); }

void PersistentInfos::clearMessageFiles() {
    deleteFile(_persistentDataPath, "protocol.digest." + baseSuffix());
    if (usableDigest(_digest)) {
        const std::string suffix = fullSuffix();
        deleteFile(_persistentDataPath, "loginapp_clientMessages." + suffix);
        deleteFile(_persistentDataPath, "baseapp_clientMessages." + suffix);
        deleteFile(_persistentDataPath, "serverErrorsDescr." + suffix);
        deleteFile(_persistentDataPath, "clientEntityDef." + suffix);
    }
    NetApp::resetMessages();
}

void PersistentInfos::createFile(const std::string& path, const std::string& name,
                                 const std::vector<std::uint8_t>& datas) {
    deleteFile(path, name);
    const std::string full = path + "/" + name;
    Dbg::DEBUG_MSG("createFile: " + full);
    // Written aside and renamed into place, so a crash never leaves half a table under the name.
    const std::string temp = full + ".tmp";
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) {
            Dbg::ERROR_MSG("createFile: cannot write " + full);
            return;
        }
        const bool ok = std::fwrite(datas.data(), 1, datas.size(), f) == datas.size() &&
                        std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
        std::fclose(f);
        if (!ok) {
            Dbg::ERROR_MSG("createFile: writing " + full + " failed");
            std::remove(temp.c_str());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, full, ec);
    if (ec) Dbg::ERROR_MSG("createFile: " + full + ": " + ec.message());
}

std::vector<std::uint8_t> PersistentInfos::loadFile(const std::string& path, const std::string& name) {
    std::ifstream in(path + "/" + name, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PersistentInfos::deleteFile(const std::string& path, const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(path + "/" + name, ec);
    if (ec) Dbg::ERROR_MSG("deleteFile: " + path + "/" + name + ": " + ec.message());
}

}  // namespace Net
