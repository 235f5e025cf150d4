/*
 * Builds a queue row and fills it with text in separate steps. The labels and separator are made
 * once in initWithSize, and updateView then rewrites the same labels each time the table hands the
 * row to another position. Horizontal places are design units scaled by x().
 */
#include "table/ZQOwnerCell.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }

YWLabel* cellLabel() {
    YWLabel* label = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(30));
    if (label) label->sizeToFit();
    return label;
}

// Refits the label to its new text before placing it, so the size left by the previous text is
// gone by then.
void showAt(YWLabel* label, const std::string& text, float left) {
    label->setString(text);
    label->sizeToFit();
    ZQUtils::setPosition(label, x(left), x(10));
}

}  // namespace

ZQOwnerCell* ZQOwnerCell::create(const engine::Size& size) {
    return engine::createWith<ZQOwnerCell>([&](ZQOwnerCell* cell) { return cell->initWithSize(size); });
}

bool ZQOwnerCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    orderLbl_ = cellLabel();
    nameLbl_ = cellLabel();
    statusLbl_ = cellLabel();
    separator_ = ZQWidgetPictures::spriteOf("icon/glow_separator.png", engine::Size(x(908), x(46)));
    // Tested before the first addChild, so updateView can use the three labels without null
    // checks.
    if (!orderLbl_ || !nameLbl_ || !statusLbl_ || !separator_) return false;
    addChild(orderLbl_);
    addChild(nameLbl_);
    addChild(statusLbl_);
    ZQUtils::setHCenter(this, separator_);
    ZQUtils::setY(separator_, 0);
    addChild(separator_);
    return true;
}

void ZQOwnerCell::updateView(ZQPlayer* player, int order, const std::string& status) {
    if (!player) return;
    // The left offsets 365, 642 and 53 equal those of the column titles in
    // ZQOwnerListView::buildTitles; change them together.
    showAt(nameLbl_, player->getUsername().asString(), 365);
    showAt(statusLbl_, status, 642);
    showAt(orderLbl_, std::to_string(order), 53);
}
