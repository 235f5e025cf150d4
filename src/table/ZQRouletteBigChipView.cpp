/*
 * Builds chips that show a picture with a compact amount on it. The room-based creators map the
 * bet level's chip values to positions, choose each picture from that map and pass it to the
 * shared initializer; the picture-path creator goes to the initializer directly. There the geo
 * check can replace either choice with the gold picture. Only picture-path chips keep hold of
 * their label, so only their text can change later.
 */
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

#include <unordered_map>

namespace {

constexpr const char* kGoldChip = "icon/game/chip_gold.png";

bool outsideVietnam() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

// Each chip value of the room's bet level with its last position there, which chooses its picture.
std::unordered_map<int64_t, int> lastPositionsInLevel(ZQGame* game, ZQRoom* room) {
    // Without a game, a room, bet entries or a matching level the map stays empty, and pictureOf
    // then gives every amount the text chip.
    std::unordered_map<int64_t, int> positions;
    if (!game || !room || game->betEntries.empty()) return positions;
    ZQBetEntry* level = game->getBetEntry(room->getRequirement());
    if (!level) return positions;
    positions.reserve(level->getChipValues().size());
    // A repeated value keeps its last index: values 5, 10, 5 map 5 to 2 and 10 to 1.
    for (size_t i = 0; i < level->getChipValues().size(); ++i) positions[level->getChipValues()[i]] = static_cast<int>(i);
    return positions;
}

std::string pictureOf(const std::unordered_map<int64_t, int>& positions, int64_t amount) {
    const auto found = positions.find(amount);
    return found == positions.end() ? "icon/game/chip_text.png"
                                    : ZQRouletteBigChipView::pictureForChipIndex(found->second);
}

}  // namespace

std::string ZQRouletteBigChipView::pictureForChipIndex(int index) {
    static const char* const pictures[] = {
        "icon/game/player_chip_red.png",    "icon/game/player_chip_blue.png",   "icon/game/player_chip_yellow.png",
        "icon/game/player_chip_green.png",  "icon/game/player_chip_purple.png", "icon/game/player_chip_black.png",
    };
    // Positions outside 0 to 5 take the nearest end: -1 gives red, 8 gives black.
    return pictures[index < 0 ? 0 : (index > 5 ? 5 : index)];
}

ZQRouletteBigChipView* ZQRouletteBigChipView::create(const engine::Size& size, int64_t amount, ZQGame* game, ZQRoom* room) {
    // One amount gives exactly one entry, null or not, so front() has an element to read.
    return createEach(size, {amount}, game, room).front();
}

std::vector<ZQRouletteBigChipView*> ZQRouletteBigChipView::createEach(const engine::Size& size,
                                                                     const std::vector<int64_t>& amounts,
                                                                     ZQGame* game, ZQRoom* room) {
    const std::unordered_map<int64_t, int> positions = lastPositionsInLevel(game, room);
    std::vector<ZQRouletteBigChipView*> chips;
    chips.reserve(amounts.size());
    for (int64_t amount : amounts) {
        const std::string picture = pictureOf(positions, amount);
        chips.push_back(engine::createWith<ZQRouletteBigChipView>([&](ZQRouletteBigChipView* chip) {
            return chip->initWithPicture(size, amount, picture, 20, false);
        }));
    }
    return chips;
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
    // picturePath_ records the picture in use, which under the geo check is not the one asked for.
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
    // Without keepLabel the label still shows as a child, but setAmountText finds nothing to
    // change.
    if (keepLabel) amountLbl_ = label;
    return true;
}

// A long amount ("100K", "1,5M") narrows to the chip's face, inside its edge marks.
void ZQRouletteBigChipView::placeLabel(YWLabel* label) {
    // The label is sized to its text first, because the placing and the width limit depend on that
    // size. On a chip 100 wide the limit is 60.
    label->sizeToFit();
    ZQUtils::setHCenter(this, label);
    ZQUtils::setY(label, getContentSize().height / 2 - ZQViewUtils::sizeForMinScale(10));
    ZQUtils::shrinkToWidth(label, getContentSize().width * kFaceShare);
}

// Changes the shown text only; amount_ keeps its value. The new text is fitted and placed again.
void ZQRouletteBigChipView::setAmountText(const std::string& text) {
    if (!amountLbl_) return;
    amountLbl_->setString(text);
    placeLabel(amountLbl_);
}
