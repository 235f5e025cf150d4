/*
 * Holds the minigame's reference to its batch download and supplies the base's empty defaults.
 */
#include "model/ZQMinigame.h"

#include <nlohmann/json.hpp>

ZQMinigame::~ZQMinigame() {
    if (batchDownload_) batchDownload_->release();
}

bool ZQMinigame::init() {
    return true;
}

void ZQMinigame::setBatchDownload(engine::Ref* download) {
    if (download == batchDownload_) return;
    // Retained before the old one is released, as that release may destroy objects.
    if (download) download->retain();
    if (batchDownload_) batchDownload_->release();
    batchDownload_ = download;
}

void ZQMinigame::updateData(const nlohmann::json&) {}
