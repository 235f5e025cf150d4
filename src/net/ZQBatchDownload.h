#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
class Value;
}  // namespace engine

class ZQBatchDownloadDelegate;

// Brings a list of pictures under the server's HTTP base URL into the picture cache and reports the
// run to its delegate. A run asks for every missing picture at once; it ends finished (every picture
// arrived) or failed (the first one that could not be had), and answers that arrive after a failure
// are ignored, as are those of an earlier run. Pending answers keep the batch alive. Main thread only.
class ZQBatchDownload : public engine::Ref {
public:
    ZQBatchDownload() = default;
    ~ZQBatchDownload() override;

    // Names relative to the game server's HTTP base URL.
    static ZQBatchDownload* create(const std::vector<std::string>& names);
    static ZQBatchDownload* create(const std::vector<std::string>& names, const std::string& baseUrl);
    bool init(const std::vector<std::string>& names, const std::string& baseUrl);

    // Not retained; an owner that goes away first clears it.
    virtual ZQBatchDownloadDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ZQBatchDownloadDelegate* delegate) { delegate_ = delegate; }

    // True when every picture is cached; otherwise the missing ones are what the next run fetches.
    bool isDownloaded();
    // A run over the pictures that the last isDownloaded found missing. Those cached since answer
    // before it returns; with nothing missing (or no test made) it only reports its start.
    void startDownloading();
    void deleteAllCacheAssets();
    void receiveAsyncTextureCallback(engine::Texture2D* texture, const engine::Value& url);

    const std::vector<std::string>& getMissingUrls() const { return missing_; }
    int getTotal() const { return total_; }
    int getDone() const { return done_; }
    bool getIsFailed() const { return failed_; }

private:
    std::string urlOf(const std::string& name) const;
    void failRun(const engine::Value& url);

    ZQBatchDownloadDelegate* delegate_ = nullptr;
    std::string baseUrl_;
    std::vector<std::string> names_;
    std::vector<std::string> missing_;
    bool complete_ = false;
    int total_ = 0;
    int done_ = 0;
    bool failed_ = false;
    // Tells answers of an earlier run apart from those of the current one.
    uint64_t run_ = 0;
};
