/*
 * Builds a table row once, from the shared row parts plus a separator line, and refills it on each
 * update with a player's name, avatar, online status and formatted balance.
 */
#include "social/ZQPlayerCell.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQPlayerCell* ZQPlayerCell::create(const engine::Size& size) {
    return engine::createWith<ZQPlayerCell>([&](ZQPlayerCell* cell) { return cell->initWithSize(size); });
}

bool ZQPlayerCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    if (!parts_.build(this)) return false;
    separator_ = ZQSocialLooks::separator(
        engine::Size(ZQViewUtils::sizeForXSize(372), ZQViewUtils::sizeForYSize(23)));
    if (!separator_) return false;
    ZQUtils::setPosition(separator_, ZQViewUtils::sizeForXSize(13), 0);
    addChild(separator_);
    return true;
}

void ZQPlayerCell::updateView(ZQPlayer* player, const std::string& currencyType) {
    setPlayer(player);
    // The pointer is stored before this check, so a null player empties getPlayer while the row
    // keeps its old texts.
    if (!player) return;
    parts_.showPlayer(player);
    parts_.showCaption(ZQUtils::formatMoney(player->getMoney(currencyType)), false);
}
