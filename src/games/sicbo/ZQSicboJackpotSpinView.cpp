/*
 * Shows one of four stacked labels by sliding a tall holder node behind a fixed clipping window.
 * The holder's y position is the only state: yForRow turns a row into a position, and shownTier
 * turns the position back into a tier. A spin is a single action sequence on the holder, which
 * ends by jumping to the requested row.
 */
#include "games/sicbo/ZQSicboJackpotSpinView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <cmath>

namespace {

float h(float value) { return ZQViewUtils::sizeForYSize(value); }

// Look of one label: y is its offset inside the holder, and remote selects loading by URL instead
// of a packaged picture.
struct TierRow {
    const char* tier;
    const char* picture;
    bool remote;
    float width;
    float height;
    float y;
};

// The order is tied to yForRow: entry 0 is row 1, at the top of the holder. Moving an entry means
// changing its y as well.
const TierRow* tierRows() {
    static const TierRow rows[] = {
        {"grand", "icon/grand_lbl_mini.png", false, 62, 18, 61},
        {"major", "icon/game/major_lbl_mini.png", true, 40, 18, 42},
        {"minor", "icon/game/minor_lbl_mini.png", true, 51, 18, 23},
        {"mini", "icon/game/mini_lbl_mini.png", true, 53, 19, 3},
    };
    return rows;
}

// Must equal the number of entries in tierRows().
constexpr int kRows = 4;

// Row 1 is "grand", 4 "mini"; 1 for any other text.
int rowOf(const std::string& tier) {
    for (int row = 0; row < kRows; ++row) {
        if (tier == tierRows()[row].tier) return row + 1;
    }
    return 1;
}

}  // namespace

ZQSicboJackpotSpinView* ZQSicboJackpotSpinView::create() { return engine::createInitialised<ZQSicboJackpotSpinView>(); }

bool ZQSicboJackpotSpinView::init() {
    if (!YWNode::init()) return false;
    const engine::Size size(h(70), h(20));
    setContentSize(size);
    engine::DrawNode* stencil = engine::DrawNode::create();
    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    holderNode_ = YWNode::create();
    if (!stencil || !clipper || !holderNode_) return false;
    // Only what lies under this rectangle is drawn, so its size is that of the window.
    stencil->drawSolidRect(engine::Vec2::ZERO, engine::Vec2(size.width, size.height), engine::Color4F(1, 1, 1, 1));
    clipper->setContentSize(size);
    addChild(clipper);
    holderNode_->setContentSize(engine::Size(h(70), h(80)));
    clipper->addChild(holderNode_);
    for (int row = 0; row < kRows; ++row) {
        const TierRow& look = tierRows()[row];
        const engine::Size labelSize(h(look.width), h(look.height));
        YWSprite* label = look.remote ? YWSprite::createWithUrl(look.picture)
                                      : ZQWidgetPictures::spriteOf(look.picture, labelSize);
        if (!label) return false;
        label->setContentSize(labelSize);
        holderNode_->addChild(label);
        ZQUtils::setPosition(label, 0, h(look.y));
    }
    setHolderPosition("grand");
    return true;
}

// Row 1 gives -60, which brings the label at height 61 to 1 inside the window; row 4 gives 0.
float ZQSicboJackpotSpinView::yForRow(int row) const { return h(20.f * row - 80); }

void ZQSicboJackpotSpinView::runSpinAnimation(std::string tier) {
    // Ends a spin still under way; otherwise two sequences would move the holder at once.
    holderNode_->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    for (int roll = 0; roll < kRolls; ++roll) {
        // Each roll slides the holder down to row 1 and then jumps back to row 4. The first roll
        // starts from wherever the holder stands.
        steps.push_back(engine::MoveTo::create(kRollSeconds, engine::Vec2(0, yForRow(1))));
        steps.push_back(engine::CallFunc::create([this] { resetHolderPosition(); }));
    }
    steps.push_back(engine::CallFunc::create([this, tier] { setHolderPosition(tier); }));
    holderNode_->runAction(engine::Sequence::createWithActions(steps));
}

void ZQSicboJackpotSpinView::resetHolderPosition() { holderNode_->setPosition(0, 0); }

void ZQSicboJackpotSpinView::setHolderPosition(const std::string& tier) {
    holderNode_->setPosition(0, yForRow(rowOf(tier)));
}

std::string ZQSicboJackpotSpinView::shownTier() const {
    const float y = holderNode_->getPositionY();
    for (int row = 1; row <= kRows; ++row) {
        // The half unit absorbs rounding. Between two rows during a spin nothing matches and the
        // result is empty.
        if (std::fabs(y - yForRow(row)) < 0.5f) return tierRows()[row - 1].tier;
    }
    return std::string();
}
