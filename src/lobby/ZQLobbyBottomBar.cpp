#include "lobby/ZQLobbyBottomBar.h"

#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "lobby/ZQChangePasswordView.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyShopEntries.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

ZQLobbyBottomBar* ZQLobbyBottomBar::create(float width) {
    return engine::createWith<ZQLobbyBottomBar>([&](ZQLobbyBottomBar* bar) { return bar->initWithWidth(width); });
}

bool ZQLobbyBottomBar::initWithWidth(float width) {
    if (!initBar(width, kBackgroundFile)) return false;
    onlineLabel_ = ZQLobbyForms::createLabel("", 24);
    changePasswordBtn_ = ZQLobbyForms::createButton("ĐỔI MẬT KHẨU", ZQLobbyForms::kSecondButtonFile,
                                                     engine::Size(220, 60), [this] { changePasswordPressed(); });
    cashOutBtn_ = ZQLobbyForms::createButton("ĐỔI THƯỞNG", ZQLobbyForms::kButtonFile, engine::Size(220, 60),
                                             [this] { cashOutPressed(); });
    if (!onlineLabel_ || !changePasswordBtn_ || !cashOutBtn_) return false;
    addChild(onlineLabel_);
    addChild(changePasswordBtn_);
    addChild(cashOutBtn_);
    ZQUtils::setVCenter(this, changePasswordBtn_);
    ZQUtils::setPaddingRight(this, changePasswordBtn_, ZQViewUtils::sizeForXSize(30));
    ZQUtils::setVCenter(this, cashOutBtn_);
    ZQUtils::setNodeToTheLeftOfNode(changePasswordBtn_, cashOutBtn_, ZQViewUtils::sizeForXSize(20));
    updateOnlinePlayers(0);
    return true;
}

void ZQLobbyBottomBar::updateOnlinePlayers(int32_t count) {
    setLabelText(onlineLabel_, count > 0 ? ZQUtils::formatWithComma(count) + " người đang chơi" : std::string(), 30);
}

void ZQLobbyBottomBar::changePasswordPressed() {
    if (ZQChangePasswordView* view = ZQChangePasswordView::create()) view->display();
}

void ZQLobbyBottomBar::cashOutPressed() {
    if (ZQLobbyShopEntries::get().openCashOut) ZQLobbyShopEntries::get().openCashOut();
}
