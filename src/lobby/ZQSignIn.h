#pragma once

#include <string>

// The ways a sign-in scene starts the connection: each sets the socket client's credentials for the
// authentication object and then opens the socket. The credentials stay in memory only.
class ZQSignIn {
public:
    static constexpr const char* kAuthTypeLogin = "login";
    static constexpr const char* kAuthTypeRegister = "register";
    static constexpr const char* kAuthTypeCode = "auth_player_by_code";

    static void startWithPassword(const std::string& username, const std::string& password);
    static void startRegistration(const std::string& username, const std::string& password);
    static void startWithCode(const std::string& username, const std::string& code);
    // A saved login or the platform's social sign-in: the socket client picks it by itself.
    static void startWithSavedSession();

    // Registers an account made up for a device outside Vietnam, without asking the player. The
    // password comes from the system's secure random source.
    static void startGeneratedRegistration();
    static std::string generateUsername();
    static std::string generatePassword();
    // A generated registration was started and no session has been reached since: the server
    // refused it, and starting another one would only be refused again, every few seconds.
    static bool isGeneratedRegistrationUnanswered();
    // The lobby is on screen: a session was reached.
    static void markSessionReached();

private:
    static bool& generatedRegistrationPending();
    static void start(const char* authType, const std::string& username, const std::string& password);
};
