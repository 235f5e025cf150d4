/*
 * Builds a button that shows one bet level as formatted money over the bet-level picture.
 */
#include "lobby/ZQBetLevelTile.h"

#include "engine/ui/CreateWith.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

ZQBetLevelTile* ZQBetLevelTile::create(const engine::Size& size, int64_t requirement) {
    return engine::createWith<ZQBetLevelTile>(
        [&](ZQBetLevelTile* tile) { return tile->initWithRequirement(size, requirement); });
}

bool ZQBetLevelTile::initWithRequirement(const engine::Size& size, int64_t requirement) {
    if (!initWithBackground(size, "", ZQWidgetPictures::spriteOf(kBackgroundFile, size))) return false;
    requirement_ = requirement;
    setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(34));
    setText(ZQUtils::formatMoney(requirement));
    // The name carries the unformatted amount, so a requirement of 5000 gives "bet_5000" however
    // the text above is formatted.
    setName("bet_" + std::to_string(requirement));
    return true;
}
