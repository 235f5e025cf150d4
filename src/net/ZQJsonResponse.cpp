/*
 * Pairs a request's response with its error and reads success from the error alone.
 */
#include "net/ZQJsonResponse.h"

#include <utility>

ZQJsonResponse::ZQJsonResponse(nlohmann::json response, nlohmann::json error)
    : response_(std::move(response)), error_(std::move(error)) {}

ZQJsonResponse* ZQJsonResponse::create(nlohmann::json response, nlohmann::json error) {
    auto* object = new ZQJsonResponse(std::move(response), std::move(error));
    object->autorelease();
    return object;
}

bool ZQJsonResponse::isSuccess() const {
    // An empty string or an empty array still counts as an error here.
    return error_.is_null() || (error_.is_object() && error_.empty());
}
