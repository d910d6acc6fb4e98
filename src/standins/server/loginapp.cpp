/*
 * Answers what a client asks before it goes on to the baseapp: hello, message and error tables,
 * keep-alives, account creation and log-in. onMessage() picks the answer by message id, and an id
 * it does not know throws, which closes the connection. A log-in checks the form of name and
 * password, then makes the account or checks the stored hash, and ends by telling the client where
 * the baseapp is.
 */
#include "standins/server/loginapp.hpp"

#include "standins/server/log.hpp"
#include "standins/server/messages.hpp"
#include "standins/server/password.hpp"
#include "standins/server/store.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

namespace server {

namespace {

// SHA-256 over a followed by b, cut to its first 16 bytes and written as 32 lower-case hex digits;
// a byte 0xa7 becomes "a7".
std::string digest(const Bytes& a, const Bytes& b = {}) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    EVP_DigestUpdate(ctx, a.data(), a.size());
    EVP_DigestUpdate(ctx, b.data(), b.size());
    EVP_DigestFinal_ex(ctx, out, &n);
    EVP_MD_CTX_free(ctx);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < 16 && i < n; ++i) {
        s.push_back(kDigits[out[i] >> 4]);
        s.push_back(kDigits[out[i] & 15]);
    }
    return s;
}

// Accepts codes 33 to 126, so a space fails, and so do the bytes of non-ASCII UTF-8, whether char
// is signed or not. An empty string passes.
bool printable(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c > 32 && c < 127; });
}

}  // namespace

bool validAccountName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && printable(name);
}
// Unlike a name, a password may be empty.
bool validPassword(const std::string& password) { return password.size() <= 64 && printable(password); }

Bytes helloAnswer(App app) {
    // Computed once, as the tables do not change during a run. One digest covers the message
    // tables of both apps, so both apps answer with the same pair.
    static const std::string protocol = digest(messageTable(App::Loginapp), messageTable(App::Baseapp));
    static const std::string defs = digest(entityDefTable(), errorTable());
    Writer w;
    w.str(kServerVersion).str(kScriptVersion).str(protocol).str(defs).i32(app == App::Loginapp ? 1 : 2);
    return message(msg::Client_onHelloCB, w);
}

// The whole body is read before anything is sent, and the unused blob has to be read for
// expectEnd() to hold. A mismatch only sends a notice; the hello is still answered after it.
void checkVersions(Connection& c, Reader& hello) {
    const std::string version = hello.str();
    const std::string script = hello.str();
    hello.blob();
    hello.expectEnd();
    if (version != kServerVersion)
        c.send(message(msg::Client_onVersionNotMatch, Writer{}.str(kServerVersion)));
    if (script != kScriptVersion)
        c.send(message(msg::Client_onScriptVersionNotMatch, Writer{}.str(kScriptVersion)));
}

void Loginapp::onMessage(Connection& c, std::uint16_t id, Reader& body) {
    switch (id) {
        case msg::Loginapp_hello:
            checkVersions(c, body);
            c.send(helloAnswer(App::Loginapp));
            break;
        case msg::Loginapp_importClientMessages:
            c.send(message(msg::Client_onImportClientMessages, messageTable(App::Loginapp)));
            break;
        case msg::Loginapp_importServerErrorsDescr:
            c.send(message(msg::Client_onImportServerErrorsDescr, errorTable()));
            break;
        case msg::Loginapp_onClientActiveTick: c.send(message(msg::Client_onAppActiveTickCB)); break;
        case msg::Loginapp_login: login(c, body); break;
        case msg::Loginapp_reqCreateAccount: createAccount(c, body); break;
        default: throw WireError("not a loginapp message");
    }
}

void Loginapp::login(Connection& c, Reader& body) {
    body.i8();  // the client's kind
    const std::string datas = body.blob();
    const std::string name = body.str();
    const std::string password = body.str();
    body.expectEnd();
    auto refuse = [&](std::uint16_t code) {
        logLine(fmt::format("log-in of '{}' refused ({})", name, code));
        c.send(message(msg::Client_onLoginFailed, Writer{}.u16(code).blob("")));
        c.closeWhenSent("log-in refused");
    };
    // Checked first, so neither the store nor the hashing gets a text longer than 64 characters.
    if (!validAccountName(name) || !validPassword(password)) return refuse(err::SERVER_ERR_NAME);
    std::optional<PasswordHash> stored = store_.account(name);
    if (!stored) {
        // An account is made at its first log-in, with the password it came with.
        const PasswordHash made = hashPassword(password);
        if (!store_.createAccount(name, made)) return refuse(err::SERVER_ERR_ACCOUNT_CREATE_FAILED);
        logLine(fmt::format("account '{}' made", name));
        stored = made;
    } else if (!checkPassword(password, *stored)) {
        // An unknown name does not come here, as it makes an account above; this code means the
        // account exists and the password differs.
        return refuse(err::SERVER_ERR_NAME_PASSWORD);
    }
    c.send(message(msg::Client_onLoginSuccessfully,
                   Writer{}.str(name).str(c.localAddress()).u16(baseappPort_).blob("")));
}

// Unlike a refused log-in, a failure here leaves the connection open, so the client may try
// another name.
void Loginapp::createAccount(Connection& c, Reader& body) {
    const std::string name = body.str();
    const std::string password = body.str();
    body.blob();
    body.expectEnd();
    std::uint16_t code = err::SUCCESS;
    if (!validAccountName(name) || !validPassword(password))
        code = err::SERVER_ERR_NAME;
    else if (!store_.createAccount(name, hashPassword(password)))
        code = err::SERVER_ERR_ACCOUNT_CREATE_FAILED;
    c.send(message(msg::Client_onCreateAccountResult, Writer{}.u16(code).blob("")));
}

}  // namespace server
