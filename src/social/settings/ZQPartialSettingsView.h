#pragma once

#include "widgets/ZQPartialView.h"
#include "widgets/ZQSwitchViewDelegate.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class YWNode;
class ZQBtn;
class ZQSwitchView;

// The player's settings, a side panel at the right of the screen: the sound-effect and music switches
// (stored, nothing is played), the change-password entry, the log-out button and, under the rows, a
// tap area that shows and hides the application's version. A tap left of the window closes it.
class ZQPartialSettingsView : public ZQPartialView, public ZQSwitchViewDelegate {
public:
    static ZQPartialSettingsView* create(const engine::Size& size);

    void updateView() {}
    void switchViewDidChange(ZQSwitchView* switchView, bool isOn) override;

    bool resetPressed(engine::Touch* touch, engine::Event* event);
    // Logs out at once: the authenticated socket closes and the start scene replaces the screens.
    bool logoutPressed(engine::Touch* touch, engine::Event* event);
    bool versionPressed(engine::Touch* touch, engine::Event* event);
    // Closes the panel when the touch lies outside the window's rows.
    bool closePressed(engine::Touch* touch, engine::Event* event);

    YWNode* getContentNode() const { return contentNode_; }
    ZQSwitchView* getSoundEffectSwitch() const { return soundEffectSwitch_; }
    ZQSwitchView* getBackgroundMusicSwitch() const { return backgroundMusicSwitch_; }
    ZQBtn* getChangePasswordBtn() const { return changePasswordBtn_; }
    YWLabel* getChangePasswordTitle() const { return changePasswordTitle_; }
    ZQBtn* getLogoutBtn() const { return logoutBtn_; }
    YWNode* getVersionArea() const { return versionArea_; }
    YWLabel* getVersionLabel() const { return versionLabel_; }
    YWNode* getOutsideArea() const { return outsideArea_; }

private:
    bool initWithSize(const engine::Size& size);
    bool buildBackground();
    bool buildRows();
    YWNode* addRow(int index, const char* title, YWLabel** titleLabel);
    ZQSwitchView* addSwitch(YWNode* row, YWLabel* title, bool isOn);
    ZQBtn* addRowButton(YWNode* row, YWLabel* title, const char* text, float fontSize, float right);
    bool addSeparator(YWNode* row);
    void fitTitle(YWLabel* title, engine::Node* control);
    bool buildVersion();
    bool buildOutsideArea();

    YWNode* contentNode_ = nullptr;
    ZQSwitchView* soundEffectSwitch_ = nullptr;
    ZQSwitchView* backgroundMusicSwitch_ = nullptr;
    ZQBtn* changePasswordBtn_ = nullptr;
    YWLabel* changePasswordTitle_ = nullptr;
    ZQBtn* logoutBtn_ = nullptr;
    YWNode* versionArea_ = nullptr;
    YWLabel* versionLabel_ = nullptr;
    YWNode* outsideArea_ = nullptr;
};
