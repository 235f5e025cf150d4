#pragma once

#include <optional>
#include <string>

// Keeps the saved session token encrypted at rest: an authenticated secret box under a random
// device key: the file "device_key" in the writable path, created readable by the owner only. On a
// device the key belongs in the platform key store; only readDeviceKey and createDeviceKey change.
class ZQTokenVault {
public:
    static constexpr const char* kDeviceKeyFileName = "device_key";

    // The sealed text to store (a fresh nonce every time); "" for an empty token, and "" when no
    // device key can be had, so that nothing is ever stored in clear.
    static std::string seal(const std::string& token);
    // The token, "" for an empty sealed text; nothing when the text was not sealed under this
    // device's key or has been altered.
    static std::optional<std::string> open(const std::string& sealed);

    static std::string deviceKeyPath();

private:
    static bool ensureSodium();
    static std::optional<std::string> readDeviceKey();
    static std::optional<std::string> createDeviceKey();
};
