#include "lobby/ZQLobbyTopBar.h"

#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

ZQLobbyTopBar* ZQLobbyTopBar::create(float width) {
    return engine::createWith<ZQLobbyTopBar>([&](ZQLobbyTopBar* bar) { return bar->initWithWidth(width); });
}

bool ZQLobbyTopBar::initWithWidth(float width) {
    if (!initBar(width, kBackgroundFile)) return false;
    const float fontSize = ZQViewUtils::fontSizeForSize(26);
    nameLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, fontSize);
    moneyLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, fontSize);
    testMoneyLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, fontSize);
    if (!nameLabel_ || !moneyLabel_ || !testMoneyLabel_) return false;
    addChild(nameLabel_);
    addChild(moneyLabel_);
    addChild(testMoneyLabel_);
    updateView(nullptr);
    return true;
}

void ZQLobbyTopBar::updateView(ZQPlayer* player) {
    const bool known = player != nullptr;
    setLabelText(nameLabel_, known ? player->getUsername().asString() : std::string(), 30);
    setLabelText(moneyLabel_, known ? ZQUtils::formatMoney(player->getMoney("money")) + " GEM" : std::string(), 560);
    setLabelText(testMoneyLabel_,
                 known ? ZQUtils::formatMoney(player->getMoney("test_money")) + " XU" : std::string(), 820);
}
