/*
 * Draws one row of a room list from a ZQRoom. All the parts are created once, with empty texts and
 * with the lock and the banker hidden; updateView then fills them in and may be called again with
 * another room. It sets every part each time, so nothing of the room shown before remains. The
 * banker comes last, his name being fitted into the space before the lock.
 */
#include "lobby/ZQRoomCell.h"

#include "engine/ui/CreateWith.h"
#include "engine/scene/LayerColor.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "lobby/ZQLobbyForms.h"
#include "model/ZQRoom.h"
#include "table/ZQPlayerRoomCellView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <algorithm>

ZQRoomCell* ZQRoomCell::create(const engine::Size& size) {
    return engine::createWith<ZQRoomCell>([&](ZQRoomCell* cell) { return cell->initWithSize(size); });
}

bool ZQRoomCell::initWithSize(const engine::Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    const float gap = ZQViewUtils::sizeForYSize(4);
    // The background is shorter than the row by the gap, which leaves a thin strip between
    // neighbouring rows.
    auto* background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), size.width, size.height - gap);
    const float fontSize = ZQViewUtils::fontSizeForSize(26);
    nameLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, fontSize);
    betLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, fontSize);
    playersLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, fontSize);
    const float lockSide = ZQViewUtils::sizeForMinScale(36);
    lockIcon_ = ZQWidgetPictures::spriteOf(kLockFile, engine::Size(lockSide, lockSide));
    const float bankerX = ZQViewUtils::sizeForXSize(kBankerColumn);
    bankerCell_ = ZQPlayerRoomCellView::create(engine::Size(ZQViewUtils::sizeForXSize(150), size.height - gap));
    if (!background || !nameLabel_ || !betLabel_ || !playersLabel_ || !lockIcon_ || !bankerCell_) return false;
    addChild(background);
    addChild(nameLabel_);
    addChild(betLabel_);
    addChild(playersLabel_);
    addChild(lockIcon_);
    // The lock gets its place here although it is still hidden, because showBanker measures the
    // space for the name from its x.
    ZQUtils::setVCenter(this, lockIcon_);
    ZQUtils::setPaddingRight(this, lockIcon_, ZQViewUtils::sizeForXSize(40));
    lockIcon_->setVisible(false);
    addChild(bankerCell_);
    ZQUtils::setPosition(bankerCell_, bankerX, 0);
    bankerCell_->setVisible(false);
    return true;
}

// The banker's name is shrunk rather than run under the lock.
void ZQRoomCell::showBanker(ZQPlayer* banker) {
    // A room without a banker hides the cell and returns early; the old data stays in it but is
    // not seen.
    bankerCell_->setVisible(banker != nullptr);
    if (!banker) return;
    bankerCell_->setData(banker);
    YWLabel* name = bankerCell_->getNameLbl();
    // From the banker cell's left edge to 10 design units before the lock, whether or not the lock
    // is visible. At a scale of 1, a lock at 1000 and a cell at 700 give 1000 - 10 - 700 = 290; a
    // name starting at 60 inside the cell may then be 230 wide.
    const float room = ZQUtils::getX(lockIcon_) - ZQViewUtils::sizeForXSize(10) - ZQUtils::getX(bankerCell_);
    // The lower bound of 1 keeps the width positive when the row is too narrow to leave any space.
    ZQLobbyForms::shrinkToWidth(name, std::max(room - ZQUtils::getX(name), 1.0f), engine::Vec2(0, 0.5f));
}

void ZQRoomCell::updateView(ZQRoom* room) {
    // A null room leaves the row as it was last shown.
    if (!room) return;
    setColumn(nameLabel_, "Phòng " + std::to_string(room->getId()), 40);
    setColumn(betLabel_, "Cược " + ZQUtils::formatMoney(room->getRequirement()), 300);
    setColumn(playersLabel_,
              std::to_string(room->getNumberOfPlayers()) + "/" + std::to_string(room->getMaxNumberOfPlayers()), 580);
    lockIcon_->setVisible(room->getHasPassword());
    showBanker(room->getOwner());
}

void ZQRoomCell::setColumn(YWLabel* label, const std::string& text, float designX) {
    label->setString(text);
    // Sized to the new text before it is placed, since the vertical centring depends on the
    // label's height.
    label->sizeToFit();
    ZQUtils::setX(label, ZQViewUtils::sizeForXSize(designX));
    ZQUtils::setVCenter(this, label);
}
