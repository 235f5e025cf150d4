#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/HttpRequest.h"

#include <string>
#include <vector>

namespace engine {

// The outcome of one request, handed to its callback on the main thread. It holds the request.
class HttpResponse : public Ref {
public:
    // Retains the request.
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_.get(); }
    // True when the transfer completed with a 2xx status.
    bool isSucceed() const { return succeed_; }
    // The HTTP status; 0 when no answer arrived (refused, timed out, bad URL).
    long getResponseCode() const { return responseCode_; }
    std::vector<char>* getResponseData() { return &data_; }
    std::vector<char>* getResponseHeader() { return &header_; }
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }
    // Why it failed; "" on success.
    const char* getErrorBuffer() const { return error_.c_str(); }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { responseCode_ = code; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    void setResponseHeader(std::vector<char> header) { header_ = std::move(header); }
    void setErrorBuffer(const std::string& error) { error_ = error; }

private:
    RefPtr<HttpRequest> request_;
    bool succeed_ = false;
    long responseCode_ = 0;
    std::vector<char> data_;
    std::vector<char> header_;
    std::string error_;
};

}  // namespace engine
