/*
 * Creates the avatar, status dot and two labels of a list row, then fills them on request. build
 * has to succeed before either show method runs, since both use the node pointers unchecked and
 * place their label against the avatar's position.
 */
#include "social/ZQPlayerRowParts.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQOnlineStatusView.h"

#include "engine/scene/Node.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

bool ZQPlayerRowParts::build(engine::Node* row) {
    // The avatar and the dot keep their proportions: both are scaled by the vertical ratio alone.
    avatar_ = ZQSocialLooks::avatar(engine::Size(v(60), v(60)));
    statusDot_ = ZQOnlineStatusView::create(engine::Size(v(20), v(20)));
    nameLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    captionLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    // Checked before the first addChild, so a failed build leaves the row without children from
    // here.
    if (!avatar_ || !statusDot_ || !nameLbl_ || !captionLbl_) return false;
    ZQUtils::setX(avatar_, h(20));
    ZQUtils::setPaddingTop(row, avatar_, v(10));
    // At a scale of 1 the avatar spans 20 to 80, so the 20 wide dot starts at 65 and reaches 5
    // past its edge.
    ZQUtils::setX(statusDot_, ZQUtils::getMaxX(avatar_) - v(15));
    ZQUtils::setPaddingTop(row, statusDot_, v(10));
    row->addChild(avatar_);
    row->addChild(statusDot_);
    row->addChild(nameLbl_);
    row->addChild(captionLbl_);
    return true;
}

void ZQPlayerRowParts::showPlayer(ZQPlayer* player) {
    ZQUtils::setAvatarImage(avatar_, player);
    ZQSocialLooks::showText(nameLbl_, player->getUsername().asString());
    // A quarter of the height below the top is the middle of the upper half: 15 down for a 60 high
    // avatar. The text goes in first, because centring depends on the label's size.
    placeBesideAvatar(nameLbl_, ZQUtils::getMaxY(avatar_) - ZQUtils::getHeight(avatar_) / 4);
    statusDot_->setStatus(player->getIsOnline() ? ZQOnlineStatusOnline : ZQOnlineStatusOffline);
}

void ZQPlayerRowParts::showCaption(const std::string& text, bool secondaryColour) {
    captionLbl_->setTextColor(secondaryColour ? ZQSocialLooks::kCaptionColor : ZQSocialLooks::kWhite);
    ZQSocialLooks::showText(captionLbl_, text);
    placeBesideAvatar(captionLbl_, ZQUtils::getY(avatar_) + ZQUtils::getHeight(avatar_) / 4);
}

void ZQPlayerRowParts::placeBesideAvatar(YWLabel* label, float centreY) {
    ZQUtils::setNodeToTheRightOfNode(avatar_, label, h(25));
    ZQUtils::setYCenter(label, centreY);
}
