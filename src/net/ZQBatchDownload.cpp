/*
 * Gets a list of pictures into the cache through ZQImageManager and counts the answers.
 * isDownloaded has to run first, since it fills the list of missing URLs that startDownloading
 * requests; the answers come back through receiveAsyncTextureCallback, which moves the counters
 * and tells the delegate. The delegate may start another run from inside a call, so the run number
 * is compared again after calling out.
 */
#include "net/ZQBatchDownload.h"

#include "bridge/NativeHelper.h"
#include "net/ZQBatchDownloadDelegate.h"
#include "net/ZQImageManager.h"
#include "net/ZQServerConfig.h"

#include "engine/base/Value.h"
#include "engine/scene/Creation.h"

ZQBatchDownload::~ZQBatchDownload() {
    delegate_ = nullptr;
}

ZQBatchDownload* ZQBatchDownload::create(const std::vector<std::string>& names) {
    return create(names, ZQServerConfig::getHttpBaseUrl());
}

ZQBatchDownload* ZQBatchDownload::create(const std::vector<std::string>& names, const std::string& baseUrl) {
    return engine::createInitialised<ZQBatchDownload>(names, baseUrl);
}

bool ZQBatchDownload::init(const std::vector<std::string>& names, const std::string& baseUrl) {
    names_ = names;
    baseUrl_ = baseUrl;
    complete_ = false;
    return true;
}

std::string ZQBatchDownload::urlOf(const std::string& name) const {
    return baseUrl_ + "/" + name;
}

bool ZQBatchDownload::isDownloaded() {
    // A positive result is kept without looking at the cache again until deleteAllCacheAssets
    // clears it. An empty name list counts as complete at the first test.
    if (complete_) return true;
    std::vector<std::string> missing;
    ZQImageManager* images = ZQImageManager::getInstance();
    for (const std::string& name : names_) {
        std::string url = urlOf(name);
        if (!images->isImageInCache(engine::Value(url))) missing.push_back(url);
    }
    missing_ = std::move(missing);
    complete_ = missing_.empty();
    return complete_;
}

// Every missing picture is asked for in this one pass, so a failure that ends the run for the
// delegate leaves no picture of it unrequested.
void ZQBatchDownload::startDownloading() {
    // A delegate may release its last reference to the batch while being told.
    engine::RefPtr<ZQBatchDownload> self(this);
    const uint64_t run = ++run_;
    failed_ = false;
    total_ = static_cast<int>(missing_.size());
    done_ = 0;
    if (delegate_) delegate_->didStartDownloading(this);
    // The delegate may have started a newer run while being told; that run has set the counters
    // and sent its own requests.
    if (run != run_) return;
    // Cached pictures answer inside the loop, and a delegate that then calls isDownloaded replaces
    // missing_, so the loop walks a copy.
    const std::vector<std::string> urls = missing_;
    for (const std::string& url : urls) {
        ZQImageManager::getInstance()->downloadImage(
            engine::Value(url), nullptr, [self, run](engine::Texture2D* texture, const engine::Value& answered) {
                if (run == self->run_) self->receiveAsyncTextureCallback(texture, answered);
            });
    }
}

void ZQBatchDownload::receiveAsyncTextureCallback(engine::Texture2D* texture, const engine::Value& url) {
    // Also returns when total_ is 0, which keeps the division below from dividing by zero.
    if (failed_ || done_ >= total_) return;
    engine::RefPtr<ZQBatchDownload> self(this);
    if (!texture) {
        failRun(url);
        return;
    }
    const uint64_t run = run_;
    ++done_;
    if (delegate_) delegate_->updateDowloadProgress(this, static_cast<float>(done_) / static_cast<float>(total_));
    // With four pictures the progress goes 0.25, 0.5, 0.75, 1 and then the finish is reported,
    // unless the progress call began a new run.
    if (run == run_ && done_ == total_ && delegate_) delegate_->didFinishDownloading(this);
}

void ZQBatchDownload::failRun(const engine::Value& url) {
    failed_ = true;
    NativeHelper::getInstance()->logToCrashLog("cannot download game " + url.asString());
    if (delegate_) delegate_->errorWhenDownload(this);
}

void ZQBatchDownload::deleteAllCacheAssets() {
    // Makes the next isDownloaded look at the cache again; missing_ stays as it was until then.
    complete_ = false;
    ZQImageManager* images = ZQImageManager::getInstance();
    for (const std::string& name : names_) images->removeImageFromCache(engine::Value(urlOf(name)));
}
