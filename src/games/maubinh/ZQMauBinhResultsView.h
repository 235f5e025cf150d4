#pragma once

#include "games/maubinh/ZQMauBinhCardsDataView.h"
#include "games/maubinh/ZQMauBinhPlayer.h"
#include "kit/YWNode.h"

#include "engine/base/Vector.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class YWLabel;
class ZQMauBinhGame;
class ZQPlayerView;
class ZQRoom;

// The result of a Mậu Binh round on the table, row by row: every seat gets the player's three rows
// (a ZQMauBinhCardsDataView beside the avatar), then every 4 s one step shows each player's result
// of the bottom, middle and top row, the aces when any player has an aces result, and the total,
// under a banner naming the step. The seats show the win, loss or draw of each row and of the total;
// the total also floats the money change. A second form shows the aces and the total only, for a
// round won outright by a white win.
class ZQMauBinhResultsView : public YWNode {
public:
    static constexpr float kStepSeconds = 4.0f;

    // `seatViews` are the table's seat views (the order the creator gives: left, top, right, own).
    static ZQMauBinhResultsView* create(const engine::Size& size, ZQMauBinhGame* game, ZQRoom* room,
                                        const std::vector<ZQPlayerView*>& seatViews);
    ~ZQMauBinhResultsView() override;

    // Starts the row-by-row display; its length in seconds (20 with an aces step, else 16).
    float runAnimation();
    // Starts the aces and total display of a white win; its length (8 with aces, else 4).
    float runAcesAnimationForWhiteWin();
    // Takes the rows off the seats; the creator then removes the view.
    void cleanupResultAnimation();
    void setTipText(const std::string& text);
    ZQPlayerView* getPlayerView(int32_t playerId) const;

    void showBottomPart();
    void showMiddlePart();
    void showTopPart();
    void showAceResult();
    void showFullResult();
    void putCardsInOrderForEachPartsIfEmpty();

    YWLabel* getTipLbl() const { return tipLbl_; }
    YWNode* getResultOverlay() const { return resultOverlay_; }
    bool getHasAces() const { return hasAces_; }
    // The rows shown beside the seat of that side (0 left, 1 top, 2 right, 3 own); null for none.
    ZQMauBinhCardsDataView* getCardsDataView(int side) const;
    // The sums of one row's comparisons of a player.
    float getRowMultiplier(const std::string& row, int32_t playerId) const;
    int64_t getRowChange(const std::string& row, int32_t playerId) const;

private:
    bool initView(const engine::Size& size, ZQMauBinhGame* game, ZQRoom* room,
                  const std::vector<ZQPlayerView*>& seatViews);
    void readAces();
    void sumRows();
    void placeCardsDataViews();
    ZQMauBinhCardsDataView* addCardsDataView(ZQMauBinhPlayer* player, const ZQCardRows& rows);
    void placeBesideAvatar(ZQMauBinhCardsDataView* view, ZQPlayerView* seat, int side) const;
    void showPart(const char* row, const char* tip);
    void showCollapseTexts();
    static bool isWhiteWin(ZQMauBinhPlayer* player);
    static const char* resultWord(float multiplier);
    static bool labelsOnRight(int side);
    void hideBetChip(ZQPlayerView* seat) const;

    std::vector<ZQPlayerView*> seatViews_;
    engine::Vector<ZQMauBinhPlayer*> players_;
    std::map<int32_t, int> sides_;
    // Children of the seats; held here until the clean-up takes them off.
    std::array<engine::RefPtr<ZQMauBinhCardsDataView>, 4> cardsDataViews_;
    YWLabel* tipLbl_ = nullptr;
    ZQMauBinhGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
    YWNode* resultOverlay_ = nullptr;
    std::map<std::string, std::map<int32_t, float>> rowMultipliers_;
    std::map<std::string, std::map<int32_t, int64_t>> rowChanges_;
    std::map<int32_t, float> aceMultipliers_;
    std::map<int32_t, int64_t> aceChanges_;
    bool hasAces_ = false;
};
