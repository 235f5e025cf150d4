#include "table/ZQRouletteBigChipView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGame.h"
#include "model/ZQRoom.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

namespace {

constexpr const char* kGoldChip = "icon/game/chip_gold.png";

bool outsideVietnam() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

// The picture path the chip of that amount shows on the room's bet level.
std::string chipPictureForAmount(int64_t amount, ZQGame* game, ZQRoom* room) {
    std::string picture = "icon/game/chip_text.png";
    if (!game || !room || game->betEntries.empty()) return picture;
    ZQBetEntry* level = game->getBetEntry(room->getRequirement());
    if (!level) return picture;
    for (size_t i = 0; i < level->chipValues.size(); ++i) {
        if (level->chipValues[i] == amount) picture = ZQRouletteBigChipView::pictureForChipIndex(static_cast<int>(i));
    }
    return picture;
}

}  // namespace

std::string ZQRouletteBigChipView::pictureForChipIndex(int index) {
    static const char* const pictures[] = {
        "icon/game/player_chip_red.png",    "icon/game/player_chip_blue.png",   "icon/game/player_chip_yellow.png",
        "icon/game/player_chip_green.png",  "icon/game/player_chip_purple.png", "icon/game/player_chip_black.png",
    };
    return pictures[index < 0 ? 0 : (index > 5 ? 5 : index)];
}

ZQRouletteBigChipView* ZQRouletteBigChipView::create(const engine::Size& size, int64_t amount, ZQGame* game, ZQRoom* room) {
    std::string picture = chipPictureForAmount(amount, game, room);
    return engine::createWith<ZQRouletteBigChipView>([&](ZQRouletteBigChipView* chip) {
        return chip->initWithPicture(size, amount, picture, 20, false);
    });
}

ZQRouletteBigChipView* ZQRouletteBigChipView::create(const engine::Size& size, int64_t amount,
                                                     const std::string& picturePath) {
    return engine::createWith<ZQRouletteBigChipView>([&](ZQRouletteBigChipView* chip) {
        return chip->initWithPicture(size, amount, picturePath, 22, true);
    });
}

bool ZQRouletteBigChipView::initWithPicture(const engine::Size& size, int64_t amount, const std::string& picturePath,
                                            float fontSize, bool keepLabel) {
    if (!YWNode::init()) return false;
    amount_ = amount;
    setContentSize(size);
    picturePath_ = outsideVietnam() ? kGoldChip : picturePath;
    chipSprite_ = YWSprite::createWithUrl(picturePath_);
    if (!chipSprite_) return false;
    chipSprite_->setContentSize(size);
    addChild(chipSprite_);
    YWLabel* label = YWLabel::createWithTTF(ZQUtils::formatNumberCompact(amount), "fonts/MyriadPro-BoldCond.otf",
                                            ZQViewUtils::fontSizeForSize(fontSize));
    if (!label) return false;
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    placeLabel(label);
    addChild(label);
    if (keepLabel) amountLbl_ = label;
    return true;
}

// A long amount ("100K", "1,5M") narrows to the chip's face, inside its edge marks.
void ZQRouletteBigChipView::placeLabel(YWLabel* label) {
    label->sizeToFit();
    ZQUtils::setHCenter(this, label);
    ZQUtils::setY(label, getContentSize().height / 2 - ZQViewUtils::sizeForMinScale(10));
    ZQUtils::shrinkToWidth(label, getContentSize().width * kFaceShare);
}

void ZQRouletteBigChipView::setAmountText(const std::string& text) {
    if (!amountLbl_) return;
    amountLbl_->setString(text);
    placeLabel(amountLbl_);
}
