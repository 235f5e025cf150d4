#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>

// The answer handed to a request callback: the response and the error (null or an empty object
// when the request succeeded; otherwise it holds a text "message", as a rule "err:...").
class ZQJsonResponse : public engine::Ref {
public:
    // A new object owned by the current frame's release pool; pass the values with std::move to keep them uncopied.
    static ZQJsonResponse* create(nlohmann::json response, nlohmann::json error);

    const nlohmann::json& getResponse() const { return response_; }
    const nlohmann::json& getError() const { return error_; }
    // True when the error is null or an empty object.
    bool isSuccess() const;

private:
    ZQJsonResponse(nlohmann::json response, nlohmann::json error);

    nlohmann::json response_;
    nlohmann::json error_;
};

// A request callback: runs once with the answer of its request.
using ZQRequestCallback = std::function<void(ZQJsonResponse*)>;
