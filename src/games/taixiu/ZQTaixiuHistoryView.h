#pragma once

#include "games/taixiu/ZQTaixiuBetHistory.h"
#include "widgets/ZQModalView.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

class YWLabel;
class YWSprite;
class ZQBtn;
class ZQJsonResponse;
class ZQTaixiuGame;
class ZQTaixiuHistoryBetView;

// The round history of the Tài Xỉu table, three pages turned with two arrows: the bead road of the
// recent rolls with the count of each side, the charts of the sums and of the three dice over the
// last twenty rolls, and the bets of past rounds (asked from the server on the first visit). A roll
// is "a_b_c"; one that does not hold three faces is left out everywhere. Pages are built once, when
// first shown.
class ZQTaixiuHistoryView : public ZQModalView {
public:
    static constexpr int kPageCount = 3;
    static constexpr int kChartRolls = 20;
    static constexpr int kBeadRows = 6;

    // A roll's three faces read as numbers (after any white space, the sign and the leading digits,
    // held at the 32-bit limits), or none when it does not hold three. Their sum, and a chart's steps,
    // are 64-bit: three held faces still add up.
    static std::vector<int> facesOf(const std::string& roll);
    static int64_t sumOf(const std::vector<int>& faces);
    static bool isTai(int64_t sum) { return sum >= 11; }

    static ZQTaixiuHistoryView* create(ZQTaixiuGame* game, nlohmann::json historyData);
    bool init(ZQTaixiuGame* game, nlohmann::json historyData);
    ~ZQTaixiuHistoryView() override;

    void updateView();
    bool previousViewPressed();
    bool nextViewPressed();
    void createGroupView1();
    void createGroupView2();

    // The look of a chart line for a height step: clockwise angle, and the offsets of its start.
    static float updateLineRotateGroupView2(int64_t step);
    static float updateLineXGroupView2(int64_t step);
    static float updateLineYGroupView2(int64_t step);

    // Page 3: the bets of past rounds.
    void getBetHistoryCallback(ZQJsonResponse* response);
    void createGroupView3();
    void updateGroupView3();
    bool groupView3PrevBetPressed();
    bool groupView3NextBetPressed();

    int getPageIndex() const { return pageIndex_; }
    const nlohmann::json& getHistoryData() const { return historyData_; }
    const ZQTaixiuBetHistory& getBetHistory() const { return betHistory_; }
    YWNode* getPageView(int index) const;
    ZQBtn* getPreviousViewBtn() const { return previousViewBtn_; }
    ZQBtn* getNextViewBtn() const { return nextViewBtn_; }
    YWLabel* getTaiCountLbl() const { return taiCountLbl_; }
    YWLabel* getXiuCountLbl() const { return xiuCountLbl_; }
    YWSprite* getBeadStrip() const { return beadStrip_; }
    YWSprite* getNumberStrip() const { return numberStrip_; }
    YWSprite* getSumChart() const { return sumChart_; }
    YWSprite* getDiceChart() const { return diceChart_; }
    ZQTaixiuHistoryBetView* getTaiBetView() const { return taiBetView_; }
    ZQTaixiuHistoryBetView* getXiuBetView() const { return xiuBetView_; }
    ZQBtn* getPreviousBetBtn() const { return previousBetBtn_; }
    ZQBtn* getNextBetBtn() const { return nextBetBtn_; }
    YWLabel* getRoundLbl() const { return roundLbl_; }
    YWLabel* getDateLbl() const { return dateLbl_; }
    YWLabel* getTotalLbl() const { return totalLbl_; }
    YWSprite* getDiceSprite(int index) const;

private:
    // A chart series: which value of a roll it draws and with which pictures.
    struct Series {
        int face;  // 0 to 2 for a die, -1 for the sum
        float yPerUnit;
        const char* linePicture;
        int pointZ;
        int lineZ;
    };

    YWNode* addPage();
    // False when a part of the header could not be made, which ends the page's building.
    bool addRoundHeader(YWNode* page);
    void addBetSides(YWNode* page);
    void showBuiltPages();
    void addCounters(YWSprite* taiWord, YWSprite* xiuWord);
    void addAxisLabels(YWSprite* strip, int step);
    void addLegend(YWSprite* strip);
    void drawSeries(YWSprite* strip, const Series& series);
    std::vector<std::string> rolls() const;

    ZQTaixiuGame* game_ = nullptr;
    nlohmann::json historyData_;
    ZQTaixiuBetHistory betHistory_;
    int pageIndex_ = 0;
    bool isPageBuilt_[kPageCount] = {false, false, false};
    YWNode* pageViews_[kPageCount] = {nullptr, nullptr, nullptr};
    ZQBtn* previousViewBtn_ = nullptr;
    ZQBtn* nextViewBtn_ = nullptr;
    YWLabel* taiCountLbl_ = nullptr;
    YWLabel* xiuCountLbl_ = nullptr;
    YWSprite* beadStrip_ = nullptr;
    YWSprite* numberStrip_ = nullptr;
    YWSprite* sumChart_ = nullptr;
    YWSprite* diceChart_ = nullptr;
    ZQTaixiuHistoryBetView* taiBetView_ = nullptr;
    ZQTaixiuHistoryBetView* xiuBetView_ = nullptr;
    ZQBtn* previousBetBtn_ = nullptr;
    ZQBtn* nextBetBtn_ = nullptr;
    YWLabel* roundLbl_ = nullptr;
    YWLabel* dateLbl_ = nullptr;
    YWLabel* totalLbl_ = nullptr;
    YWSprite* dice1Sprite_ = nullptr;
    YWSprite* dice2Sprite_ = nullptr;
    YWSprite* dice3Sprite_ = nullptr;
};
