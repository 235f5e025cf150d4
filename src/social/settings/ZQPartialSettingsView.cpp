/*
 * Builds a settings panel at the right edge and answers its controls. initWithSize first makes the
 * background and contentNode_, then the rows, the version area and the outside area, all three of
 * which are placed against contentNode_, so that order must stay. Switches start from the stored
 * sound settings and report back through switchViewDidChange; the buttons and tap areas call the
 * Pressed methods. A step that fails ends the build with false.
 */
#include "social/settings/ZQPartialSettingsView.h"

#include "social/ZQSocialLinks.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQSocketClient.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQSwitchView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr float kRowHeight = 70;
// Row i starts 20 + 70 * i below the content node's top, so the four rows begin at 20, 90, 160 and
// 230, and the last ends at 300 of its 400.
constexpr float kRowsTop = 20;
// The line of the content node under which the version area and label hang: the log-out button's
// lower edge in its row.
constexpr float kVersionLine = 7;
constexpr const char* kButtonFile = "icon/pink_btn.png";

}  // namespace

ZQPartialSettingsView* ZQPartialSettingsView::create(const engine::Size& size) {
    return engine::createWith<ZQPartialSettingsView>(
        [&](ZQPartialSettingsView* panel) { return panel->initWithSize(size); });
}

bool ZQPartialSettingsView::initWithSize(const engine::Size& size) {
    if (!ZQPartialView::init()) return false;
    setContentSize(size);
    return buildBackground() && buildRows() && buildVersion() && buildOutsideArea();
}

bool ZQPartialSettingsView::buildBackground() {
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/settings_bg.png", engine::Size(h(373), v(547)));
    contentNode_ = YWNode::create();
    if (!background || !contentNode_) return false;
    background->setName("settings window");
    ZQUtils::setPaddingRight(this, background, h(10));
    ZQUtils::setPaddingTop(this, background, v(64));
    addChild(background);
    ZQUtils::enableSwallowTouches(background, ZQSocialLooks::dispatcher());
    // The size is set before the position, because padding from the right and top depends on the
    // node's own width and height.
    contentNode_->setContentSize(engine::Size(h(370), v(400)));
    // Right-aligned with the window, so that the buttons keep off its drawn frame.
    ZQUtils::setPaddingRight(this, contentNode_, h(10));
    ZQUtils::setPaddingTop(this, contentNode_, v(94));
    addChild(contentNode_);
    return true;
}

YWNode* ZQPartialSettingsView::addRow(int index, const char* title, YWLabel** titleLabel) {
    YWNode* row = YWNode::create();
    YWLabel* label = ZQSocialLooks::label(title, ZQSocialLooks::kBoldFont, ZQSocialLooks::kFontSize);
    // When either node is missing, nothing is attached and *titleLabel is left as it was.
    if (!row || !label) return nullptr;
    row->setContentSize(engine::Size(h(370), v(kRowHeight)));
    ZQUtils::setPaddingTop(contentNode_, row, v(kRowsTop + kRowHeight * static_cast<float>(index)));
    contentNode_->addChild(row);
    ZQUtils::setX(label, h(30));
    ZQUtils::setVCenter(row, label);
    row->addChild(label);
    *titleLabel = label;
    return row;
}

ZQSwitchView* ZQPartialSettingsView::addSwitch(YWNode* row, YWLabel* title, bool isOn) {
    ZQSwitchView* toggle = ZQSwitchView::create(engine::Size(h(120), v(40)));
    if (!toggle) return nullptr;
    toggle->setDelegate(this);
    // If setState reports to the delegate, neither switch member holds this toggle yet, so
    // switchViewDidChange matches nothing and writes no setting.
    toggle->setState(isOn);
    ZQUtils::setPaddingRight(row, toggle, h(32));
    ZQUtils::setVCenterSameWithNode(title, toggle);
    row->addChild(toggle);
    // Runs after the toggle has its x, from which the title's room is taken: the toggle's left
    // edge is 370 - 32 - 120 = 218, so 218 - 30 - 8 = 180 units remain.
    fitTitle(title, toggle);
    return toggle;
}

ZQBtn* ZQPartialSettingsView::addRowButton(YWNode* row, YWLabel* title, const char* text, float fontSize,
                                           float right) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(h(152), v(56)), text, kButtonFile);
    if (!button) return nullptr;
    ZQSocialLooks::fitCaption(button, ZQSocialLooks::kBoldItalicFont, fontSize);
    ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setPaddingRight(row, button, h(right));
    ZQUtils::setVCenterSameWithNode(title, button);
    row->addChild(button);
    fitTitle(title, button);
    return button;
}

// A title too wide for the room left of its control is set smaller, centred on the control as before.
void ZQPartialSettingsView::fitTitle(YWLabel* title, engine::Node* control) {
    const std::string text = title->getString();
    ZQSocialLooks::showTextWithin(title, text, ZQSocialLooks::kFontSize,
                                  ZQUtils::getX(control) - ZQUtils::getX(title) - h(8));
    // A smaller font changes the label's height, so the centring is done again, this time moving
    // the title and not the control.
    ZQUtils::setVCenterSameWithNode(control, title);
}

bool ZQPartialSettingsView::addSeparator(YWNode* row) {
    YWSprite* separator = ZQSocialLooks::separator(engine::Size(h(340), v(23)));
    if (!separator) return false;
    ZQUtils::setHCenter(row, separator);
    // Half the separator's height lies below the row, which puts its middle on the border with the
    // next row: a height of 23 gives y = -11.5.
    ZQUtils::setY(separator, -ZQUtils::getHeight(separator) / 2);
    row->addChild(separator);
    return true;
}

bool ZQPartialSettingsView::buildRows() {
    ZQSoundUtils* sound = ZQSoundUtils::getInstance();
    // Reused for rows 0, 1 and 3: each addRow overwrites it before addSwitch or addRowButton reads
    // it. Row 2 uses the member instead, because its title takes taps too.
    YWLabel* title = nullptr;
    YWNode* row = addRow(0, "ÂM THANH HIỆU ỨNG", &title);
    // The order of the tests matters: a null row must end the condition before addSwitch and
    // addSeparator use it.
    if (!row || !(soundEffectSwitch_ = addSwitch(row, title, sound->getSoundEffectStatus())) || !addSeparator(row)) {
        return false;
    }
    soundEffectSwitch_->setName("sound effect");
    row = addRow(1, "NHẠC NỀN", &title);
    if (!row || !(backgroundMusicSwitch_ = addSwitch(row, title, sound->getBackgroundMusicStatus())) ||
        !addSeparator(row)) {
        return false;
    }
    backgroundMusicSwitch_->setName("background music");
    row = addRow(2, "ĐỔI MẬT KHẨU", &changePasswordTitle_);
    if (!row || !(changePasswordBtn_ = addRowButton(row, changePasswordTitle_, "Đổi", 32, 30)) || !addSeparator(row)) {
        return false;
    }
    row = addRow(3, "ĐĂNG XUẤT", &title);
    if (!row || !(logoutBtn_ = addRowButton(row, title, "ĐĂNG XUẤT", 28, 26))) return false;
    engine::EventDispatcher* dispatcher = ZQSocialLooks::dispatcher();
    // The casts give both entries one type, which the braced list needs for its element type to be
    // deduced.
    for (engine::Node* node : {static_cast<engine::Node*>(changePasswordTitle_), static_cast<engine::Node*>(changePasswordBtn_)}) {
        ZQUtils::addTapForNode(node, dispatcher,
                               [this](engine::Touch* touch, engine::Event* event) { return resetPressed(touch, event); });
    }
    ZQUtils::addTapForNode(logoutBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return logoutPressed(touch, event); });
    return true;
}

bool ZQPartialSettingsView::buildVersion() {
    versionArea_ = YWNode::create();
    const std::string version = "Quenvary " + ZQPlayerManager::getInstance()->getAppVersion().asString();
    versionLabel_ = ZQSocialLooks::label(version, ZQSocialLooks::kFont, 50);
    if (!versionArea_ || !versionLabel_) return false;
    versionArea_->setContentSize(engine::Size(h(300), v(300)));
    ZQUtils::setHCenter(contentNode_, versionArea_);
    // Puts the area's top edge on the version line: 7 - 300 = -293, so it reaches from 7 down to
    // -293 and stays clear of the last row, whose lower edge is at 400 - 300 = 100.
    ZQUtils::setY(versionArea_, v(kVersionLine) - ZQUtils::getHeight(versionArea_));
    versionArea_->setName("version area");
    contentNode_->addChild(versionArea_);
    ZQUtils::addTapForNodeInScrollView(versionArea_, ZQSocialLooks::dispatcher(),
                                       [this](engine::Touch* touch, engine::Event* event) {
                                           return versionPressed(touch, event);
                                       });
    ZQUtils::setHCenter(contentNode_, versionLabel_);
    // The label's top edge comes to 7 - 20 = -13 whatever its height.
    ZQUtils::setY(versionLabel_, v(kVersionLine) - v(20) - ZQUtils::getHeight(versionLabel_));
    versionLabel_->setVisible(false);
    versionLabel_->setName("version");
    contentNode_->addChild(versionLabel_);
    return true;
}

bool ZQPartialSettingsView::buildOutsideArea() {
    outsideArea_ = YWNode::create();
    if (!outsideArea_) return false;
    // The area covers the panel from its left edge to the content node. In a panel 1280 units wide
    // that is 1280 - 10 - 370 = 900; in one under 380 the x turns negative and the width becomes
    // 0.
    outsideArea_->setContentSize(engine::Size(std::max(ZQUtils::getX(contentNode_), 0.f),
                                              getContentSize().height));
    outsideArea_->setPosition(engine::Vec2::ZERO);
    outsideArea_->setName("settings outside");
    addChild(outsideArea_);
    ZQUtils::addTapForNodeInScrollView(outsideArea_, ZQSocialLooks::dispatcher(),
                                       [this](engine::Touch* touch, engine::Event* event) {
                                           return closePressed(touch, event);
                                       });
    return true;
}

void ZQPartialSettingsView::switchViewDidChange(ZQSwitchView* switchView, bool isOn) {
    if (switchView == soundEffectSwitch_) {
        ZQSoundUtils::getInstance()->setSoundEffectStatus(isOn);
    } else if (switchView == backgroundMusicSwitch_) {
        ZQSoundUtils::getInstance()->setBackgroundMusicStatus(isOn);
    }
}

bool ZQPartialSettingsView::resetPressed(engine::Touch*, engine::Event*) {
    // Without a hook nothing opens, yet the tap still counts as handled.
    const auto& open = ZQSocialLinks::shared().openChangePassword;
    if (open) open();
    return true;
}

bool ZQPartialSettingsView::logoutPressed(engine::Touch*, engine::Event*) {
    ZQSocketClient::getInstance()->logoutAndCloseConnection();
    return true;
}

bool ZQPartialSettingsView::versionPressed(engine::Touch*, engine::Event*) {
    versionLabel_->setVisible(!versionLabel_->isVisible());
    return true;
}

bool ZQPartialSettingsView::closePressed(engine::Touch* touch, engine::Event*) {
    // Both the rectangle and the converted point are in the panel's coordinates. A touch on the
    // content node is left unhandled; a null touch skips the test and closes the panel.
    if (touch && ZQUtils::getRect(contentNode_).containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    closeAll();
    return true;
}
