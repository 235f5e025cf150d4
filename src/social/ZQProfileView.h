#pragma once

#include "model/ZQPlayerManagerObserver.h"
#include "widgets/ZQDialogViewDelegate.h"
#include "widgets/ZQModalView.h"

#include <cstdint>
#include <functional>
#include <string>

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQExpBarView;
class ZQPlayer;
class ZQProfileMoneyBoxView;

// The profile of one player, opened wherever a player can be tapped. Another player's profile only
// shows him; the signed-in player's own also offers a rename, an avatar choice and the money history.
// It holds the shared player record without retaining it, asks for fresh data when it comes on
// screen and refills itself when the player manager reports that player changed.
class ZQProfileView : public ZQModalView, public ZQPlayerManagerObserver, public ZQDialogViewDelegate {
public:
    static constexpr const char* kRenamePurpose = "profile_rename";

    // `player` must not be null.
    static ZQProfileView* create(const engine::Size& size, ZQPlayer* player);

    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }

    bool usernamePressed();
    bool avatarPressed();
    bool historyPressed();

    void playerManagerPlayerDidChange(ZQPlayer* changed) override;
    void playerManagerFriendListShouldTryToRefresh() override;
    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;
    void onEnter() override;
    void onExit() override;

    // The VIP points the profile shows: the own "vip_point" balance; for another player his GEM
    // rounded down to a multiple of 5000.
    static int64_t vipPointsOf(ZQPlayer* player, bool own);

    YWLabel* getTitleLbl() const { return titleLbl_; }
    YWCircleSprite* getAvatar() const { return avatar_; }
    ZQBtn* getEditBtn() const { return editBtn_; }
    ZQBtn* getCameraBtn() const { return cameraBtn_; }
    ZQBtn* getHistoryBtn() const { return historyBtn_; }
    ZQProfileMoneyBoxView* getMoneyBox() const { return moneyBox_; }
    YWLabel* getVipLbl() const { return vipLbl_; }
    ZQExpBarView* getExpBar() const { return expBar_; }
    YWLabel* getPhoneLbl() const { return phoneLbl_; }
    YWLabel* getVerifiedLbl() const { return verifiedLbl_; }
    YWLabel* getOfferLbl() const { return offerLbl_; }
    YWLabel* getTipLbl() const { return tipLbl_; }

private:
    bool initWithPlayer(const engine::Size& size, ZQPlayer* player);
    bool isOwn() const;
    bool buildHeader(bool own);
    bool buildInfoBox(bool own);
    bool buildOwnTexts();
    ZQBtn* addButton(engine::Node* parent, const engine::Size& size, const char* file, std::function<bool()> pressed);
    void fetchPlayer();
    void updateView();
    void placeTitle();
    void updateOwnTexts();
    void updateVip();

    ZQPlayer* player_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    YWCircleSprite* avatar_ = nullptr;
    ZQBtn* editBtn_ = nullptr;
    ZQBtn* cameraBtn_ = nullptr;
    YWNode* infoBox_ = nullptr;
    ZQProfileMoneyBoxView* moneyBox_ = nullptr;
    YWSprite* vipIcon_ = nullptr;
    YWLabel* vipLbl_ = nullptr;
    ZQExpBarView* expBar_ = nullptr;
    ZQBtn* historyBtn_ = nullptr;
    YWSprite* separator_ = nullptr;
    YWLabel* phoneLbl_ = nullptr;
    YWLabel* offerLbl_ = nullptr;
    YWLabel* verifiedLbl_ = nullptr;
    YWLabel* tipLbl_ = nullptr;
};
