#pragma once

#include <string>

// The game server's endpoints. The host is the settings-store value under kHostKey (the host
// program may set it); the ports and the WebSocket path are fixed.
class ZQServerConfig {
public:
    static constexpr const char* kHostKey = "server_host";
    static constexpr const char* kDefaultHost = "127.0.0.1";
    static constexpr int kWebSocketPort = 2082;
    static constexpr int kHttpPort = 2086;

    static std::string getHost();
    static void setHost(const std::string& host);
    // "ws://<host>:2082/ws"
    static std::string getWebSocketUrl();
    // "http://<host>:2086", no trailing "/"
    static std::string getHttpBaseUrl();
};
