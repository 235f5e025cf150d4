#include "lobby/ZQLobbyTopBar.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyShopEntries.h"
#include "lobby/ZQLobbySocialEntries.h"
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
    const float settingsSide = ZQViewUtils::sizeForMinScale(kSettingsDesignSide);
    settingsBtn_ = ZQBtn::createWithSprite(engine::Size(settingsSide, settingsSide), "", kSettingsFile);
    if (!nameLabel_ || !moneyLabel_ || !testMoneyLabel_ || !topUpBtn_ || !settingsBtn_) return false;
    settingsBtn_->setName("settings");
    addChild(settingsBtn_);
    ZQUtils::setX(settingsBtn_, ZQViewUtils::sizeForXSize(20));
    ZQUtils::setVCenter(this, settingsBtn_);
    ZQUtils::addTapForNode(settingsBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               settingsPressed();
                               return true;
                           });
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
    setLabelText(nameLabel_, known ? player->getUsername().asString() : std::string(), kNameDesignX);
    setLabelText(moneyLabel_, known ? ZQUtils::formatMoney(player->getMoney("money")) + " GEM" : std::string(), 560);
    setLabelText(testMoneyLabel_,
                 known ? ZQUtils::formatMoney(player->getMoney("test_money")) + " XU" : std::string(), 820);
}

// The panel goes over the screen layer that holds the bar.
void ZQLobbyTopBar::settingsPressed() {
    engine::Node* layer = getParent();
    if (layer && ZQLobbySocialEntries::get().openSettings) ZQLobbySocialEntries::get().openSettings(layer);
}

void ZQLobbyTopBar::topUpPressed() {
    if (ZQLobbyShopEntries::get().openTopUp) ZQLobbyShopEntries::get().openTopUp();
}
