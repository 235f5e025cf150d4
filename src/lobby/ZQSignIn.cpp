/*
 * Hands the credentials of a sign-in to the shared socket client and then starts its connection.
 * Password sign-in and registration differ only in the authentication type they pass to start,
 * while a code has its own path because it fills another field. A generated registration also
 * raises a flag that lives for the whole run, until markSessionReached lowers it.
 */
#include "lobby/ZQSignIn.h"

#include "engine/base/Value.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"

void ZQSignIn::start(const char* authType, const std::string& username, const std::string& password) {
    ZQSocketClient* client = ZQSocketClient::getInstance();
    client->setAuthType(engine::Value(authType));
    client->setUsername(engine::Value(username));
    client->setPassword(engine::Value(password));
    // Comes last, so the credentials are in place before the connection starts.
    client->startConnection();
}

void ZQSignIn::startWithPassword(const std::string& username, const std::string& password) {
    start(kAuthTypeLogin, username, password);
}

void ZQSignIn::startRegistration(const std::string& username, const std::string& password) {
    start(kAuthTypeRegister, username, password);
}

void ZQSignIn::startWithCode(const std::string& username, const std::string& code) {
    ZQSocketClient* client = ZQSocketClient::getInstance();
    client->setAuthType(engine::Value(kAuthTypeCode));
    client->setUsername(engine::Value(username));
    client->setCode(engine::Value(code));
    client->startConnection();
}

void ZQSignIn::startWithSavedSession() {
    ZQSocketClient::getInstance()->startConnection();
}

// Returns a reference to the one static flag, so callers can both read and write it.
bool& ZQSignIn::generatedRegistrationPending() {
    static bool pending = false;
    return pending;
}

void ZQSignIn::startGeneratedRegistration() {
    // Raised before the connection starts, so the attempt already counts as unanswered while it
    // runs.
    generatedRegistrationPending() = true;
    startRegistration(generateUsername(), generatePassword());
}

bool ZQSignIn::isGeneratedRegistrationUnanswered() {
    return generatedRegistrationPending();
}

void ZQSignIn::markSessionReached() {
    generatedRegistrationPending() = false;
}

std::string ZQSignIn::generateUsername() {
    return "guest_" + ZQUtils::generateRandomString(10);
}

std::string ZQSignIn::generatePassword() {
    return ZQUtils::generateRandomString(16);
}
