// The loginapp: versions, the tables the client imports, accounts made at their first log-in,
// and the way on to the baseapp.
#pragma once

#include "standins/server/connection.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace server {

class Store;

class Loginapp {
public:
    Loginapp(Store& store, std::uint16_t baseappPort) : store_(store), baseappPort_(baseappPort) {}
    void onMessage(Connection& c, std::uint16_t id, Reader& body);

private:
    void login(Connection& c, Reader& body);
    void createAccount(Connection& c, Reader& body);

    Store& store_;
    std::uint16_t baseappPort_;
};

// The checks both doors make of what a client gives as its account.
bool validAccountName(const std::string& name);
bool validPassword(const std::string& password);

// The answer to a hello: versions and the digests of the tables, so the client can keep a cache.
Bytes helloAnswer(App app);
// A version notice when the client's version is not the server's, else nothing.
void checkVersions(Connection& c, Reader& hello);

}  // namespace server
