#include "net/ZQBatchDownload.h"

#include "bridge/NativeHelper.h"
#include "net/ZQBatchDownloadDelegate.h"
#include "net/ZQImageManager.h"
#include "net/ZQServerConfig.h"

#include "engine/base/Value.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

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
    tested_ = true;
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

void ZQBatchDownload::startDownloading() {
    // A delegate may release its last reference to the batch while being told.
    engine::RefPtr<ZQBatchDownload> self(this);
    if (!tested_) isDownloaded();
    uint64_t run = ++run_;
    failed_ = false;
    running_ = true;
    total_ = static_cast<int>(missing_.size());
    done_ = 0;
    if (delegate_) delegate_->didStartDownloading(this);
    if (run != run_) return;
    if (total_ == 0) {
        finishRun();
        return;
    }
    requested_ = missing_;
    asked_ = 0;
    requestNext(run);
}

void ZQBatchDownload::requestNext(uint64_t run) {
    engine::RefPtr<ZQBatchDownload> self(this);
    const std::size_t end = std::min(requested_.size(), asked_ + kRequestsPerFrame);
    while (asked_ < end && run == run_ && running_) {
        const std::string url = requested_[asked_++];
        ZQImageManager::getInstance()->downloadImage(
            engine::Value(url), nullptr, [self, run](engine::Texture2D* texture, const engine::Value& answered) {
                if (run == self->run_) self->receiveAsyncTextureCallback(texture, answered);
            });
    }
    if (run != run_ || !running_ || asked_ >= requested_.size()) return;
    // The scheduled call holds the batch, as a pending answer does.
    engine::Director::getInstance()->getScheduler()->schedule(
        [self, run](float) { self->requestNext(run); }, this, 0, 0, 0, false, "ZQBatchDownload.requestNext");
}

void ZQBatchDownload::receiveAsyncTextureCallback(engine::Texture2D* texture, const engine::Value& url) {
    if (!running_) return;
    engine::RefPtr<ZQBatchDownload> self(this);
    if (!texture) {
        failRun(url);
        return;
    }
    uint64_t run = run_;
    ++done_;
    if (delegate_) delegate_->updateDowloadProgress(this, static_cast<float>(done_) / static_cast<float>(total_));
    if (run == run_ && running_ && done_ >= total_) finishRun();
}

void ZQBatchDownload::finishRun() {
    uint64_t run = run_;
    running_ = false;
    if (total_ == 0 && delegate_) delegate_->updateDowloadProgress(this, 1.0f);
    if (run == run_ && delegate_) delegate_->didFinishDownloading(this);
}

void ZQBatchDownload::failRun(const engine::Value& url) {
    running_ = false;
    failed_ = true;
    NativeHelper::getInstance()->logToCrashLog("cannot download game " + url.asString());
    if (delegate_) delegate_->errorWhenDownload(this);
}

void ZQBatchDownload::deleteAllCacheAssets() {
    complete_ = false;
    tested_ = false;
    ZQImageManager* images = ZQImageManager::getInstance();
    for (const std::string& name : names_) images->removeImageFromCache(engine::Value(urlOf(name)));
}
