#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// What to fetch and whom to tell. Fill it in before HttpClient::send(); the client copies what it
// needs then, so later changes do not affect a request already sent (except the callback, which is
// read when the answer is delivered).
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE, UNKNOWN };
    using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;
    static HttpRequest* create();

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    // Whole header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setRequestData(const char* data, std::size_t length) { data_.assign(data, data + (data ? length : 0)); }
    const char* getRequestData() const { return data_.data(); }
    std::size_t getRequestDataSize() const { return data_.size(); }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    // Not owned.
    void setUserData(void* userData) { userData_ = userData; }
    void* getUserData() const { return userData_; }
    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return callback_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::vector<std::string> headers_;
    std::vector<char> data_;
    std::string tag_;
    void* userData_ = nullptr;
    ResponseCallback callback_;
};

}  // namespace engine
