#include "net/ZQSocketClientObserver.h"

#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

ZQSocketClientObserver::~ZQSocketClientObserver() = default;

void ZQSocketClientObserver::socketClientDidAuthError(nlohmann::json) {}

void ZQSocketClientObserver::socketClientDidReceiveResponse(engine::Value, nlohmann::json, nlohmann::json) {}

void ZQSocketClientObserver::socketClientDidReceiveRequest(nlohmann::json) {}
