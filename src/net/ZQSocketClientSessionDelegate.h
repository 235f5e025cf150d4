#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// What the socket client's session handling needs of the signed-in player's side: the saved sign-in
// and the device for the authentication, and what becomes of the answers and the session pushes.
// The player manager of the model installs itself (ZQSocketClient::setSessionDelegate); without one
// the client signs in with its own credentials only and hands the answers to nobody.
class ZQSocketClientSessionDelegate {
public:
    virtual ~ZQSocketClientSessionDelegate() = default;

    // Whether an alert of the service stands (maintenance, new version): the loading view waits.
    virtual bool isShowingServiceAlert() const = 0;
    // Adds the saved sign-in (a social session or the saved token) to the authentication object;
    // false when there is none and the client's own credentials are to be sent.
    virtual bool addSavedSignIn(nlohmann::json& auth) = 0;
    // Adds the application version and the device's code, type and identifier.
    virtual void addDevice(nlohmann::json& auth) = 0;

    virtual void handleAuthSuccess(const nlohmann::json& answer) = 0;
    virtual void handleMaintenanceNotice(const std::string& endTime) = 0;
    virtual void handleOldVersionNotice(const nlohmann::json& error) = 0;
    // A notice of the server for the player, shown as a banner.
    virtual void showSessionNotice(const std::string& title, const std::string& subtitle) = 0;
    // The session has ended on the device: back to the sign-in screen.
    virtual void logoutPlayer() = 0;
};
