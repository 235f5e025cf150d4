#pragma once

#include "kit/YWNode.h"

class YWSprite;
class ZQBtn;
class ZQModalViewDelegate;

// The base of the modal panels: a dim picture over the whole view that absorbs every touch beginning
// on it, the panel picture "icon/modal_bg.png" (979 x 614 design units) and a content node of the same
// size, both centred, where subclasses lay out their widgets, and a close button at the panel's top
// right that runs closePressed. Panels are added to the running scene without a stack of their own.
class ZQModalView : public YWNode {
public:
    static constexpr const char* kPanelFile = "icon/modal_bg.png";
    static constexpr const char* kCloseFile = "icon/modal_close_btn.png";
    static constexpr int kModalZOrder = 100;

    static ZQModalView* create(const engine::Size& size);
    virtual bool initWithSize(const engine::Size& size);

    // Adds the panel to the running scene, unless it is showing already or no scene runs.
    void display();
    // Removes every panel that is a child of the running scene.
    static void dismissAllModalViews();
    // The close action; the base removes the panel from its parent.
    virtual bool closePressed();

    // Not owned; may be null.
    void setModalViewDelegate(ZQModalViewDelegate* delegate) { modalDelegate_ = delegate; }
    ZQModalViewDelegate* getModalViewDelegate() const { return modalDelegate_; }
    bool getIsShowing() const { return isShowing_; }

    YWSprite* getDimBackground() const { return dimBackground_; }
    YWSprite* getPanelBackground() const { return panelBackground_; }
    YWNode* getContentNode() const { return contentNode_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }

    // Subclasses that need no panel picture or no close button take them away.
    void removePanelBackground();
    void removeCloseBtn();

    // Clears the showing mark, then tells the delegate; a subclass runs this first.
    void onExit() override;

private:
    YWSprite* dimBackground_ = nullptr;
    YWSprite* panelBackground_ = nullptr;
    YWNode* contentNode_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQModalViewDelegate* modalDelegate_ = nullptr;
    bool isShowing_ = false;
};
