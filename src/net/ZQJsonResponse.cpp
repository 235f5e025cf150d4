#include "net/ZQJsonResponse.h"

#include <utility>

ZQJsonResponse::ZQJsonResponse(nlohmann::json response, nlohmann::json error)
    : response_(std::move(response)), error_(std::move(error)) {}

ZQJsonResponse* ZQJsonResponse::create(const nlohmann::json& response, const nlohmann::json& error) {
    auto* object = new ZQJsonResponse(response, error);
    object->autorelease();
    return object;
}

bool ZQJsonResponse::isSuccess() const {
    return error_.is_null() || (error_.is_object() && error_.empty());
}
