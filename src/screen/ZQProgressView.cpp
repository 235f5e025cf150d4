/*
 * Shows a bar and a status line for a batch download and drives both from the batch's delegate
 * calls. Entering the screen schedules the start for the next frame; the view then registers as
 * the batch's delegate and starts it. Finishing, failing, leaving the screen and destruction all
 * withdraw that registration, so the batch does not keep a pointer to a view that is gone.
 */
#include "screen/ZQProgressView.h"

#include "screen/ZQProgressViewDelegate.h"
#include "widgets/ZQExpBarView.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "net/ZQBatchDownload.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

#include <cmath>

using engine::Size;

ZQProgressView* ZQProgressView::create(const Size& size, ZQBatchDownload* batchDownload) {
    return engine::createWith<ZQProgressView>(
        [&](ZQProgressView* view) { return view->initWithSizeAndBatchDownload(size, batchDownload); });
}

bool ZQProgressView::initWithSizeAndBatchDownload(const Size& size, ZQBatchDownload* batchDownload) {
    if (!batchDownload || !initWithSize(size)) {
        return false;
    }
    batchDownload_.reset(batchDownload);
    YWNode* content = getContentNode();
    progressBar_ = ZQExpBarView::create(Size(ZQViewUtils::sizeForXSize(700), ZQViewUtils::sizeForYSize(24)));
    statusLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(30));
    if (!progressBar_ || !statusLabel_) {
        return false;
    }
    progressBar_->setBackgroundColor(engine::Color4B(0, 0, 0, 160));
    ZQUtils::setHCenter(content, progressBar_);
    ZQUtils::setVCenter(content, progressBar_);
    content->addChild(progressBar_);
    content->addChild(statusLabel_);
    // Comes last because showStatus places the label relative to the bar, so both must exist and
    // the bar must have its position.
    showStatus("Đang tải dữ liệu 0%");
    return true;
}

ZQProgressView::~ZQProgressView() {
    releaseBatchDelegate();
}

void ZQProgressView::releaseBatchDelegate() {
    // Another object may have become the batch's delegate since; its registration is left alone.
    if (batchDownload_ && batchDownload_->getDelegate() == this) {
        batchDownload_->setDelegate(nullptr);
    }
}

// Each text has its own width, so the label is fitted and centred again every time.
void ZQProgressView::showStatus(const std::string& text) {
    statusLabel_->setString(text);
    statusLabel_->sizeToFit();
    ZQUtils::setHCenter(getContentNode(), statusLabel_);
    ZQUtils::setNodeAboveNode(progressBar_, statusLabel_, ZQViewUtils::sizeForYSize(30));
}

void ZQProgressView::onEnter() {
    ZQModalView::onEnter();
    // Started on the next frame: a download with nothing missing finishes at once, and the view must
    // not remove itself while it is still being added.
    scheduleOnce([this](float) { startDownload(); }, 0, kStartKey);
}

void ZQProgressView::onExit() {
    // A view removed before its first frame never starts the download. One already started is not
    // stopped here; its reports just no longer come to this view.
    unschedule(kStartKey);
    releaseBatchDelegate();
    ZQModalView::onExit();
}

void ZQProgressView::startDownload() {
    // Clears what an earlier display left behind, such as a half-full bar or the failure text.
    progressBar_->updateProgress(0);
    showStatus("Đang tải dữ liệu 0%");
    batchDownload_->setDelegate(this);
    batchDownload_->startDownloading();
}

void ZQProgressView::didStartDownloading(ZQBatchDownload*) {
    progressBar_->updateProgress(0);
}

void ZQProgressView::updateDowloadProgress(ZQBatchDownload*, float progress) {
    float percent = progress * 100;
    progressBar_->updateProgress(percent);
    // Progress runs from 0 to 1: 0.456 becomes 45.6 and reads 46%. The text stops at 100% even if
    // the value goes beyond 1.
    showStatus("Đang tải dữ liệu " + std::to_string(static_cast<int>(std::lround(std::fmin(percent, 100.f)))) + "%");
}

void ZQProgressView::didFinishDownloading(ZQBatchDownload*) {
    // The delegate may remove this view during its call; the extra reference keeps the object
    // valid until the method ends.
    engine::RefPtr<ZQProgressView> self(this);
    releaseBatchDelegate();
    progressBar_->updateProgress(100);
    if (delegate_) {
        delegate_->didFinishDownloading(this);
    }
    removeFromParent();
}

// The view's own delegate is not told, and the bar stays at the last progress reported.
void ZQProgressView::errorWhenDownload(ZQBatchDownload*) {
    releaseBatchDelegate();
    showStatus("Tải dữ liệu thất bại");
}
