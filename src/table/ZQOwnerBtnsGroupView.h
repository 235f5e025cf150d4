#pragma once

#include "kit/YWNode.h"

class YWSprite;
class ZQBtn;
class ZQOwnerBtnsGroupViewDelegate;
class ZQPlayer;

enum ZQOwnerBtnsGroupViewType {
    ZQOwnerBtnsGroupViewTypeNormal = 0,
    // The bottom seat's form: the background turned by 180 degrees.
    ZQOwnerBtnsGroupViewTypeTurned = 1,
};

// The room owner's pop-up over another player's seat: "Hồ Sơ" (profile) and "Mời Ra" (ask to leave).
class ZQOwnerBtnsGroupView : public YWNode {
public:
    static ZQOwnerBtnsGroupView* create(ZQOwnerBtnsGroupViewType type);

    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }
    virtual ZQOwnerBtnsGroupViewType getType() const { return type_; }
    virtual void setType(ZQOwnerBtnsGroupViewType type) { type_ = type; }
    virtual ZQOwnerBtnsGroupViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the seat that holds the buttons as a child.
    virtual void setDelegate(ZQOwnerBtnsGroupViewDelegate* delegate) { delegate_ = delegate; }

    YWSprite* getBgView() const { return bgView_; }
    ZQBtn* getInfoBtn() const { return infoBtn_; }
    ZQBtn* getKickBtn() const { return kickBtn_; }

private:
    bool initWithType(ZQOwnerBtnsGroupViewType type);
    ZQBtn* makeButton(const char* text, const char* picture);

    ZQPlayer* player_ = nullptr;
    ZQOwnerBtnsGroupViewType type_ = ZQOwnerBtnsGroupViewTypeNormal;
    ZQOwnerBtnsGroupViewDelegate* delegate_ = nullptr;
    YWSprite* bgView_ = nullptr;
    ZQBtn* infoBtn_ = nullptr;
    ZQBtn* kickBtn_ = nullptr;
};
