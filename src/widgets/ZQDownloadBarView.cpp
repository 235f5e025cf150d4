/*
 * Draws download progress as a green line over a track picture. progress_ is the only state, and
 * drawFill rebuilds the fill from it each time. startDownloading has to come before
 * updateProgress, because reset, which init also runs, hides the track and fill, and
 * updateProgress shows only the strip as a whole.
 */
#include "widgets/ZQDownloadBarView.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"
#include "engine/ui/DrawNode.h"

#include <algorithm>

using engine::Size;

namespace {

constexpr float kFillWidth = 180;
constexpr float kFillHeight = 12;

}  // namespace

ZQDownloadBarView* ZQDownloadBarView::create() {
    return engine::createInitialised<ZQDownloadBarView>();
}

bool ZQDownloadBarView::init() {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(Size(ZQViewUtils::sizeForXSize(200), ZQViewUtils::sizeForYSize(66)));
    track_ = ZQWidgetPictures::spriteOf("icon/download_bar.png",
                                        Size(ZQViewUtils::sizeForXSize(200), ZQViewUtils::sizeForYSize(21)));
    fill_ = engine::DrawNode::create();
    icon_ = ZQWidgetPictures::spriteOf("icon/download_icon.png",
                                       Size(ZQViewUtils::sizeForXSize(66), ZQViewUtils::sizeForYSize(66)));
    if (!track_ || !fill_ || !icon_) {
        return false;
    }
    ZQUtils::setHCenter(this, track_);
    ZQUtils::setVCenter(this, track_);
    addChild(track_);
    // The fill is smaller than the 200 x 21 track, leaving a rim of 10 design units at each end.
    fill_->setContentSize(Size(ZQViewUtils::sizeForXSize(kFillWidth), ZQViewUtils::sizeForYSize(kFillHeight)));
    ZQUtils::setHCenter(this, fill_);
    ZQUtils::setVCenter(this, fill_);
    addChild(fill_, 1);
    // The negative padding pushes the icon 35 design units past the right edge; being 66 wide, it
    // covers the strip from 169 on.
    ZQUtils::setPaddingRight(this, icon_, -ZQViewUtils::sizeForXSize(35));
    ZQUtils::setVCenter(this, icon_);
    addChild(icon_, 2);
    // Must come after all three parts exist, since it uses track_ and fill_.
    reset();
    return true;
}

void ZQDownloadBarView::startDownloading() {
    setVisible(true);
    track_->setVisible(true);
    fill_->setVisible(true);
    progress_ = 0;
    drawFill();
}

void ZQDownloadBarView::updateProgress(float fraction) {
    progress_ = std::clamp(fraction, 0.f, 1.f);
    if (fraction == 1.f) {
        setVisible(false);
        return;
    }
    setVisible(true);
    drawFill();
}

void ZQDownloadBarView::reset() {
    setVisible(true);
    track_->setVisible(false);
    fill_->setVisible(false);
    progress_ = 0;
    drawFill();
}

void ZQDownloadBarView::drawFill() {
    fill_->clear();
    // A segment of zero length would still show its round ends as a dot, so nothing is drawn at 0.
    if (progress_ <= 0) {
        return;
    }
    const Size& size = fill_->getContentSize();
    float middle = size.height / 2;
    // The radius is half the height, so the line fills it. At progress 0.5 a 180-unit fill ends at
    // 90, plus the round cap.
    fill_->drawSegment(engine::Vec2(0, middle), engine::Vec2(size.width * progress_, middle), middle,
                       engine::Color4F(0.153f, 0.796f, 0.337f, 1.f));
}
