/*
 * Builds the nodes of a leaderboard row once and refills them for each ranked player the row is
 * given. Nodes with a fixed place are positioned at creation; those whose place depends on a text
 * are positioned again on each update, after the text is set. A row can be reused for another
 * rank, so each update chooses afresh between medal and number.
 */
#include "social/ZQRankedPlayerCell.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQRankedPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQRankedPlayerCell* ZQRankedPlayerCell::create(const engine::Size& size) {
    return engine::createWith<ZQRankedPlayerCell>([&](ZQRankedPlayerCell* cell) { return cell->initWithSize(size); });
}

void ZQRankedPlayerCell::setPlayer(ZQRankedPlayer* player) {
    // Setting the same record again leaves the reference untouched.
    if (player_.get() != player) player_.reset(player);
}

bool ZQRankedPlayerCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    // The number and the medal picture are placeholders that share the left column; updateView
    // shows one of them.
    rankLbl_ = ZQSocialLooks::label("1.", ZQSocialLooks::kBoldFont, 30);
    rankSprite_ = ZQWidgetPictures::spriteOf("icon/rank1.png", engine::Size(h(56), h(80)));
    avatar_ = ZQSocialLooks::avatar(engine::Size(v(60), v(60)));
    nameLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize);
    amountLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    currencyIcon_ = ZQWidgetPictures::spriteOf("icon/money_icon.png", engine::Size(h(30), h(30)));
    separator_ = ZQSocialLooks::separator(engine::Size(h(905), h(46)));
    if (!rankLbl_ || !rankSprite_ || !avatar_ || !nameLbl_ || !amountLbl_ || !currencyIcon_ || !separator_) {
        return false;
    }
    ZQUtils::setX(rankLbl_, h(20));
    ZQUtils::setX(rankSprite_, 0);
    ZQUtils::setX(avatar_, h(100));
    ZQUtils::setVCenter(this, avatar_);
    ZQUtils::setHCenter(this, separator_);
    ZQUtils::setY(separator_, 0);
    // The list type is spelled out because the pointers have different classes and would not
    // deduce to a common one. The separator is added first, beneath the others in the default
    // drawing order.
    for (engine::Node* node : std::initializer_list<engine::Node*>{separator_, rankLbl_, rankSprite_, avatar_, nameLbl_,
                                                                    amountLbl_, currencyIcon_}) {
        addChild(node);
    }
    return true;
}

void ZQRankedPlayerCell::updateView(ZQRankedPlayer* row) {
    setPlayer(row);
    if (!row) return;
    const int32_t rank = row->getRank();
    // Rank 2 shows icon/rank2.png, while rank 4 hides the picture and shows "4.". With tied ranks
    // several rows can carry the same medal.
    const bool medal = rank >= 1 && rank <= 3;
    rankSprite_->setVisible(medal);
    rankLbl_->setVisible(!medal);
    if (medal) {
        rankSprite_->setImage("icon/rank" + std::to_string(rank) + ".png");
        ZQUtils::setVCenter(this, rankSprite_);
    } else {
        ZQSocialLooks::showText(rankLbl_, std::to_string(rank) + ".");
        ZQUtils::setVCenter(this, rankLbl_);
    }
    // The ranked record may have no player; the name is then blank, while rank and amount still
    // show.
    ZQPlayer* player = row->getPlayer();
    ZQUtils::setAvatarImage(avatar_, player);
    ZQSocialLooks::showText(nameLbl_, player ? player->getUsername().asString() : std::string());
    ZQUtils::setVCenter(this, nameLbl_);
    ZQUtils::setNodeToTheRightOfNode(avatar_, nameLbl_, h(23));
    ZQSocialLooks::showText(amountLbl_, ZQUtils::formatWithComma(row->getValue()));
    // The amount is fixed to the right edge first and the icon then goes to its left, so the icon
    // shifts with the length of the number.
    ZQUtils::setPaddingRight(this, amountLbl_, h(70));
    ZQUtils::setVCenter(this, amountLbl_);
    // Any currency other than "money" gets the second icon.
    currencyIcon_->setImage(row->getCurrencyType() == "money" ? "icon/money_icon.png" : "icon/test_money_icon.png");
    ZQUtils::setVCenter(this, currencyIcon_);
    ZQUtils::setNodeToTheLeftOfNode(amountLbl_, currencyIcon_, h(8));
}
