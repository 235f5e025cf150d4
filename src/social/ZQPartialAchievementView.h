#pragma once

#include "widgets/ZQPartialView.h"

#include "engine/base/Ref.h"

#include <cstdint>

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQGame;
class ZQJsonResponse;

// A side panel with the signed-in player's standing in one game: rank and total winnings, rank and
// biggest single win, for the day or the week. It asks for them each time it comes on screen.
class ZQPartialAchievementView : public ZQPartialView {
public:
    static ZQPartialAchievementView* create(const engine::Size& size, ZQGame* game);
    // A navigation container of the size, on the parent, holding a new panel; returns the panel.
    static ZQPartialView* displayView(engine::Node* parent, const engine::Size& size, ZQGame* game);

    virtual ZQGame* getGame() const { return game_.get(); }
    // Retained until replaced or the view goes.
    virtual void setGame(ZQGame* game);

    bool closePressed();
    bool dayPressed();
    bool weekPressed();
    bool leaderboardPressed();
    void getAchievementRequestCallback(ZQJsonResponse* response);
    void updateView();
    void setBtnSelected(ZQBtn* button);
    void setBtnNotSelected(ZQBtn* button);
    void onEnter() override;

    bool getDaily() const { return daily_; }
    YWLabel* getTitleLbl() const { return titleLbl_; }
    YWLabel* getGainRankLbl() const { return gainRankLbl_; }
    YWLabel* getGainAmountLbl() const { return gainAmountLbl_; }
    YWLabel* getWinRankLbl() const { return winRankLbl_; }
    YWLabel* getWinAmountLbl() const { return winAmountLbl_; }
    ZQBtn* getDayBtn() const { return dayBtn_; }
    ZQBtn* getWeekBtn() const { return weekBtn_; }
    ZQBtn* getTopBtn() const { return topBtn_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    YWNode* getOutsideArea() const { return outsideArea_; }

private:
    // A rank and an amount of one kind and period.
    struct Standing {
        int32_t rank = 0;
        int64_t value = 0;
    };

    bool initWithGame(const engine::Size& size, ZQGame* game);
    bool buildHeader();
    bool buildPeriodButtons();
    // The section button with its two rows; returns the last separator (null on failure).
    YWSprite* buildSection(const char* title, const char* amountCaption, engine::Node* above, float gap,
                           float firstSeparatorGap, YWLabel*& rankLbl, YWLabel*& amountLbl);
    YWSprite* addSeparator(engine::Node* above, float gap);
    YWLabel* addCaption(const char* text, engine::Node* above);
    void fitSections(float top, float bottom);
    ZQBtn* addButton(ZQBtn* button, bool (ZQPartialAchievementView::*pressed)());
    void showStanding(YWLabel* rankLbl, YWLabel* amountLbl, const Standing& standing);
    static Standing standingOf(const nlohmann::json& answer, const char* key);

    engine::RefPtr<ZQGame> game_;
    ZQBtn* leaderboardBtn_ = nullptr;
    YWSprite* background_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQBtn* weekBtn_ = nullptr;
    ZQBtn* dayBtn_ = nullptr;
    Standing weeklyGain_, dailyGain_, weeklyWin_, dailyWin_;
    bool daily_ = true;
    YWCircleSprite* avatar_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* captionLbl_ = nullptr;
    YWLabel* gainRankLbl_ = nullptr;
    YWLabel* gainAmountLbl_ = nullptr;
    YWLabel* winRankLbl_ = nullptr;
    YWLabel* winAmountLbl_ = nullptr;
    ZQBtn* topBtn_ = nullptr;
    YWNode* sections_ = nullptr;
    YWNode* outsideArea_ = nullptr;
};
