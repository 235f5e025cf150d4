/*
 * Lays out a room-list cell with a round avatar on the left and a name beside it. Creation puts in
 * a default picture and an empty name; setData later fills both in and narrows the cell to fit the
 * name.
 */
#include "table/ZQPlayerRoomCellView.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQPlayerRoomCellView* ZQPlayerRoomCellView::create(const engine::Size& size) {
    return engine::createWith<ZQPlayerRoomCellView>(
        [&](ZQPlayerRoomCellView* cell) { return cell->initWithSize(size); });
}

bool ZQPlayerRoomCellView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    float side = ZQViewUtils::sizeForYSize(60);
    avatar_ = YWCircleSprite::create(engine::Size(side, side), "icon/gray_default.png");
    nameLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Regular.otf", ZQViewUtils::fontSizeForSize(26));
    if (!avatar_ || !nameLbl_) return false;
    // The left margin equals the space above and below the avatar: a height of 80 and a side of 60
    // give x = 10.
    ZQUtils::setX(avatar_, (size.height - side) / 2);
    ZQUtils::setVCenter(this, avatar_);
    addChild(avatar_);
    nameLbl_->setTextColor(engine::Color4B(255, 255, 255, 255));
    nameLbl_->setContentSize(engine::Size(ZQViewUtils::sizeForXSize(150), ZQViewUtils::sizeForYSize(32)));
    ZQUtils::setVCenter(this, nameLbl_);
    ZQUtils::setNodeToTheRightOfNode(avatar_, nameLbl_, ZQViewUtils::sizeForXSize(10));
    addChild(nameLbl_);
    return true;
}

void ZQPlayerRoomCellView::setData(ZQPlayer* player) {
    player_ = player;
    // A null player is stored, but the previous name, picture and width stay on the cell.
    if (!player_) return;
    nameLbl_->setString(player_->getUsername().asString());
    // The name must be fitted before the cell's width is taken from its right edge.
    nameLbl_->sizeToFit();
    ZQUtils::setVCenter(this, nameLbl_);
    ZQUtils::setWidth(this, ZQUtils::getMaxX(nameLbl_));
    ZQUtils::setAvatarImage(avatar_, player_);
}
