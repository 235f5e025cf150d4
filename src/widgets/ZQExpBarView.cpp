/*
 * Keeps a percentage and redraws the bar's fill from it; nothing is drawn until the first
 * updateProgress.
 */
#include "widgets/ZQExpBarView.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/DrawNode.h"

#include <algorithm>

ZQExpBarView* ZQExpBarView::create(const engine::Size& size) {
    return engine::createWith<ZQExpBarView>([&](ZQExpBarView* bar) { return bar->initWithSize(size); });
}

bool ZQExpBarView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    fill_ = engine::DrawNode::create();
    if (!fill_) {
        return false;
    }
    addChild(fill_);
    return true;
}

void ZQExpBarView::updateProgress(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
    const engine::Size& size = getContentSize();
    float middle = size.height / 2;
    // A draw node keeps earlier shapes, so without clearing, a bar that shrinks would still look
    // long. At width 200, 25 percent ends the line at x = 50.
    fill_->clear();
    fill_->drawSegment(engine::Vec2(0, middle), engine::Vec2(percent_ * size.width / 100, middle), middle,
                       engine::Color4F(engine::Color4B(39, 203, 86, 255)));
}
