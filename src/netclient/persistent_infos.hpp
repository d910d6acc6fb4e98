// The protocol cache: the server's tables kept on disk, keyed by the versions, the server's address
// and the server's digest, so that a later start loads them instead of asking again. A cache that
// is missing any piece counts as none, and a digest that could not safely be part of a file name
// turns the cache off for that log-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Net {

class PersistentInfos {
public:
    explicit PersistentInfos(std::string path);

    // The longest digest that is still taken into file names.
    static constexpr std::size_t MAX_DIGEST = 128;

    void loadAll();
    void onServerDigest(const std::string& currserver, const std::string& serverProtocolMD5,
                        const std::string& serverEntitydefMD5);
    void onImportClientMessages(const std::string& currserver, const std::vector<std::uint8_t>& datas);
    void onImportServerErrorsDescr(const std::vector<std::uint8_t>& datas);
    void onImportClientEntityDef(const std::vector<std::uint8_t>& datas);
    void onVersionNotMatch(const std::string& verInfo, const std::string& serVerInfo);
    void onScriptVersionNotMatch(const std::string& verInfo, const std::string& serVerInfo);
    void clearMessageFiles();
    void installEvents() {}

    static void createFile(const std::string& path, const std::string& name,
                           const std::vector<std::uint8_t>& datas);
    static std::vector<std::uint8_t> loadFile(const std::string& path, const std::string& name);
    static void deleteFile(const std::string& path, const std::string& name);

    const std::string& digest() const { return _digest; }
    // False while the server's digest cannot name files.
    bool enabled() const { return enabled_; }

    std::string baseSuffix() const;
    std::string fullSuffix() const { return _digest + "." + baseSuffix(); }

private:
    static bool usableDigest(const std::string& digest);

    std::string _persistentDataPath;
    std::string _digest;
    bool enabled_ = true;
};

}  // namespace Net
