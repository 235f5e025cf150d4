/*
 * Lays out one row of the ranking from the server's JSON. initWithSize creates the children once,
 * and updateView can then be called again and again on a recycled cell. Positions across the row
 * are worked out from left to right where they depend on each other: the name's right edge limits
 * the balance, and the balance's place decides the coin's.
 */
#include "social/ZQTopPlayerCell.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

namespace {

// h converts design units by the horizontal ratio and v by the vertical one.
float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

YWLabel* rowLabel() { return ZQSocialLooks::label("", ZQSocialLooks::kFont, 30); }

void showOnBaseline(YWLabel* label, const std::string& text) {
    ZQSocialLooks::showText(label, text);
    ZQUtils::setY(label, v(8));
}

}  // namespace

ZQTopPlayerCell* ZQTopPlayerCell::create(const engine::Size& size) {
    return engine::createWith<ZQTopPlayerCell>([&](ZQTopPlayerCell* cell) { return cell->initWithSize(size); });
}

bool ZQTopPlayerCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    rankLbl_ = rowLabel();
    // Width and height both use the vertical ratio, so the medal keeps its 40 to 60 shape on
    // screens where the two ratios differ. The picture is only a starting one; updateView sets the
    // right medal.
    rankSprite_ = ZQWidgetPictures::spriteOf("icon/rank1.png", engine::Size(v(40), v(60)));
    nameLbl_ = rowLabel();
    balanceLbl_ = rowLabel();
    dateLbl_ = rowLabel();
    coinIcon_ = ZQWidgetPictures::spriteOf("icon/money_icon.png", engine::Size(v(40), v(40)));
    separator_ = ZQSocialLooks::separator(engine::Size(h(905), v(46)));
    // Nothing is added until every child exists, and updateView relies on that by using them
    // unchecked.
    if (!rankLbl_ || !rankSprite_ || !nameLbl_ || !balanceLbl_ || !dateLbl_ || !coinIcon_ || !separator_) return false;
    ZQUtils::setHCenter(this, separator_);
    ZQUtils::setY(separator_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{separator_, rankLbl_, rankSprite_, nameLbl_,
                                                                    balanceLbl_, dateLbl_, coinIcon_}) {
        addChild(node);
    }
    return true;
}

float ZQTopPlayerCell::heightOfCell(const nlohmann::json&) { return v(60); }

void ZQTopPlayerCell::updateView(std::size_t index, const nlohmann::json& row) {
    const bool medal = index < 3;
    // Both are set on every update, since a recycled cell may have shown the other kind before.
    rankSprite_->setVisible(medal);
    rankLbl_->setVisible(!medal);
    if (medal) {
        // Places 0, 1 and 2 take the pictures rank1 to rank3; place 3 is the first to show a
        // number, "4".
        rankSprite_->setImage("icon/rank" + std::to_string(index + 1) + ".png");
        ZQUtils::setXCenter(rankSprite_, h(110));
        ZQUtils::setY(rankSprite_, 0);
    } else {
        showOnBaseline(rankLbl_, std::to_string(index + 1));
        ZQUtils::setXCenter(rankLbl_, h(119));
    }
    // The name has to be set and placed before the balance, because the room below is counted from
    // its right edge.
    showOnBaseline(nameLbl_, ZQJson::getString(row, "username"));
    ZQUtils::setX(nameLbl_, h(250));
    // The balance is the server's own text, already grouped; a long one is set smaller rather than
    // run its coin into the name.
    const float room = ZQUtils::getWidth(this) - h(330) - ZQUtils::getMaxX(nameLbl_) - h(13) -
                       ZQUtils::getWidth(coinIcon_) - h(10);
    // At a ratio of 1, a cell 979 wide with a name ending at 450 and a coin of 40 leaves 979 - 330
    // - 450 - 13 - 40 - 10 = 136. A very long name can push the room to 0 or below, and the
    // balance then stays at full size.
    ZQSocialLooks::showTextWithin(balanceLbl_, ZQJson::getString(row, "money"), 30, room);
    ZQUtils::setY(balanceLbl_, v(8));
    ZQUtils::setPaddingRight(this, balanceLbl_, h(330));
    // The coin follows the balance, so it is placed only after the text is fitted and aligned.
    ZQUtils::setNodeToTheLeftOfNode(balanceLbl_, coinIcon_, h(13));
    ZQUtils::setVCenterSameWithNode(balanceLbl_, coinIcon_);
    showOnBaseline(dateLbl_, ZQJson::getString(row, "created_at"));
    ZQUtils::setPaddingRight(this, dateLbl_, h(60));
}
