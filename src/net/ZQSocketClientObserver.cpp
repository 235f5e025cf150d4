/*
 * Supplies the empty bodies behind the observer interface; a class that overrides one handler
 * inherits the other two from here.
 */
#include "net/ZQSocketClientObserver.h"

#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

ZQSocketClientObserver::~ZQSocketClientObserver() = default;

void ZQSocketClientObserver::socketClientDidAuthError(const nlohmann::json&) {}

void ZQSocketClientObserver::socketClientDidReceiveResponse(const engine::Value&, const nlohmann::json&, const nlohmann::json&) {}

void ZQSocketClientObserver::socketClientDidReceiveRequest(const nlohmann::json&) {}
