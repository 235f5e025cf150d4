/*
 * Builds the server's WebSocket and HTTP addresses around a host that is read from the settings
 * store at each call.
 */
#include "net/ZQServerConfig.h"

#include "engine/platform/UserDefault.h"

std::string ZQServerConfig::getHost() {
    std::string host = engine::UserDefault::getInstance()->getStringForKey(kHostKey, kDefaultHost);
    // A host stored as empty text also falls back to the default, so no URL is built without a
    // host.
    return host.empty() ? kDefaultHost : host;
}

void ZQServerConfig::setHost(const std::string& host) {
    engine::UserDefault::getInstance()->setStringForKey(kHostKey, host);
}

std::string ZQServerConfig::getWebSocketUrl() {
    return "ws://" + getHost() + ":" + std::to_string(kWebSocketPort) + "/ws";
}

std::string ZQServerConfig::getHttpBaseUrl() {
    return "http://" + getHost() + ":" + std::to_string(kHttpPort);
}
