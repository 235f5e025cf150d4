#include "lobby/ZQLobbyTopBar.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyShopEntries.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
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
    topUpBtn_ = ZQLobbyForms::createButton("NẠP", ZQLobbyForms::kButtonFile, engine::Size(100, 56),
                                           [this] { topUpPressed(); });
    if (!nameLabel_ || !moneyLabel_ || !testMoneyLabel_ || !topUpBtn_) return false;
    addChild(nameLabel_);
    addChild(moneyLabel_);
    addChild(testMoneyLabel_);
    addChild(topUpBtn_);
    ZQUtils::setVCenter(this, topUpBtn_);
    ZQUtils::setPaddingRight(this, topUpBtn_, ZQViewUtils::sizeForXSize(20));
    ZQUtils::addTapForNode(moneyLabel_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               topUpPressed();
                               return true;
                           });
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

void ZQLobbyTopBar::topUpPressed() {
    if (ZQLobbyShopEntries::get().openTopUp) ZQLobbyShopEntries::get().openTopUp();
}
