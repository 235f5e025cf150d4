#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
class Value;
}  // namespace engine

class ZQBatchDownloadDelegate;

// Brings a list of pictures under the server's HTTP base URL into the picture cache and reports the
// run to its delegate. A run ends finished (every picture arrived) or failed (the first one that
// could not be had); answers that arrive after the end are ignored. Pending answers keep the batch
// alive. Main thread only.
//
// A run asks for a few pictures a frame and the rest in the frames after: the answers of a frame's
// requests arrive together and are decoded in the frame they arrive, so asking for the whole list at
// once would decode every picture of it in one frame.
class ZQBatchDownload : public engine::Ref {
public:
    static constexpr std::size_t kRequestsPerFrame = 8;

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
    // A run over the missing pictures (tested first when no test was made since creation or the
    // last removal). With nothing missing it starts and finishes at once.
    void startDownloading();
    void deleteAllCacheAssets();
    void receiveAsyncTextureCallback(engine::Texture2D* texture, const engine::Value& url);

    const std::vector<std::string>& getMissingUrls() const { return missing_; }
    int getTotal() const { return total_; }
    int getDone() const { return done_; }
    bool getIsFailed() const { return failed_; }
    bool getIsRunning() const { return running_; }

private:
    std::string urlOf(const std::string& name) const;
    // Asks for the next pictures of the run and leaves the rest to the next frame.
    void requestNext(uint64_t run);
    void finishRun();
    void failRun(const engine::Value& url);

    ZQBatchDownloadDelegate* delegate_ = nullptr;
    std::string baseUrl_;
    std::vector<std::string> names_;
    std::vector<std::string> missing_;
    bool complete_ = false;
    bool tested_ = false;
    int total_ = 0;
    int done_ = 0;
    bool failed_ = false;
    bool running_ = false;
    // Tells answers of an earlier run apart from those of the current one.
    uint64_t run_ = 0;
    // The run's addresses and how many of them have been asked for.
    std::vector<std::string> requested_;
    std::size_t asked_ = 0;
};
