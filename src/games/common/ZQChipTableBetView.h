#pragma once

#include "games/common/ZQRouletteChipColor.h"
#include "games/common/ZQXDChipView.h"
#include "kit/YWNode.h"

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class YWLabel;
class YWScale9Sprite;
class ZQBetEntry;
class ZQBtn;
class ZQChipTableGame;
class ZQJsonResponse;
class ZQRoom;
class ZQXocdiaChip;
class ZQXocdiaPlayer;

namespace engine {
class Event;
class Touch;
}  // namespace engine

// What the Xóc Đĩa and Bầu Cua bet cells share: the frame that lights up on a winning roll, the
// total of all players on the code, the status line with the player's own bet, and one chip view
// per chip on the code, flown in from its player's seat and back. A tap in the betting phase bets the
// chosen amount; the cell decides nothing and shows what the next session brings.
class ZQChipTableBetView : public YWNode {
public:
    // Player id (0: all the players without a seat) to the point, in the cell's parent's space,
    // from which that player's chips fly in and to which they fly back.
    using SeatPoints = std::map<int32_t, engine::Vec2>;

    static constexpr float kChipSide = 30;
    static constexpr float kChipFlight = 0.3f;

    ~ZQChipTableBetView() override;

    virtual ZQRoom* getRoom() const { return room_.get(); }
    // Retained until replaced or the cell goes (setChipGame likewise).
    virtual void setRoom(ZQRoom* room);
    const std::string& getBetCode() const { return betCode_; }

    // Brings this player's chip views on the cell in line with his chip data at the cell's code: the
    // oldest of his views of an amount he has fewer chips of fly back, his new chips fly in. A redraw
    // brings every record in line through it.
    virtual void updateChipDataForPlayer(ZQXocdiaPlayer* player);

    static ZQRouletteChipColor colorFromIndex(int index);
    // A random point of the chip area, gathered towards its middle.
    engine::Vec2 getRandomCenter() const;
    // Every amount on the cell, ascending. A player's synchronisation does not walk them all: an
    // amount he has no view of sends none of his back, so he is asked only for his own.
    std::set<int64_t> getBetAmounts() const;
    // The player's views of that amount, oldest first; within a synchronisation, as it has left them
    // so far. A synchronisation sends back the first of the views this answers.
    virtual std::vector<ZQXDChipView*> getChipViewsWithBetAmountFromPlayer(int64_t amount, int32_t playerId) const;
    void clearChipMap();
    void runAnimationMoveChipIn(ZQXDChipView* chip, const engine::Vec2& point);
    void runAnimationMoveChipOut(ZQXDChipView* chip, const engine::Vec2& point);

    bool viewPressed(engine::Touch* touch, engine::Event* event);
    // Ends the button's loading state, when there is one, and shows an error.
    void responseCallback(ZQJsonResponse* response, ZQBtn* button);

    YWScale9Sprite* getNormalFrame() const { return normalFrame_; }
    YWScale9Sprite* getSelectedFrame() const { return selectedFrame_; }
    YWNode* getChipArea() const { return chipArea_; }
    YWLabel* getTotalLbl() const { return totalLbl_; }
    YWLabel* getStatusLbl() const { return statusLbl_; }
    const engine::Vector<ZQXDChipView*>& getChipViews() const { return chipViews_; }
    const SeatPoints& getSeatPoints() const { return seatPoints_; }
    bool getIsHighlighted() const { return highlighted_; }

    // The amount a tap bets: the scene writes it after every redraw and whenever a chip is chosen.
    int64_t betAmount = 0;

protected:
    ZQChipTableBetView() = default;

    // Frames, the picture that `addPicture` puts between them and the chip area, the chip area,
    // the total and status labels and the tap on the cell.
    bool initCell(const std::string& betCode, const engine::Size& cellSize, const engine::Size& chipAreaSize,
                  const std::function<bool()>& addPicture);
    void updateCell(ZQChipTableGame* game, ZQRoom* room, const SeatPoints& seatPoints);
    // Writes the status line, fitted, centred and just above the cell's bottom edge.
    void setStatusText(const std::string& text);
    ZQChipTableGame* getChipGame() const { return game_.get(); }
    // Retained until replaced or the cell goes.
    void setChipGame(ZQChipTableGame* game);
    std::string phase() const;
    bool isCurrentPlayerOwner() const;

    // What the cell's code holds in a map of bet code to amount; 0 when it is not there.
    int64_t amountAtBetCode(const std::map<std::string, int64_t>& amounts) const;
    virtual int64_t totalAtBetCode() const = 0;
    virtual bool rollWinsBetCode() const = 0;
    virtual ZQXDChipView* createChipView(const engine::Size& size, ZQRouletteChipColor color) const = 0;
    virtual void sendBet(int64_t amount) = 0;
    // The steps of the banker's sale and the players' purchase; none on a table without a banker.
    virtual void updateSaleState() {}

private:
    // A synchronisation's chip views by player id and amount (each amount's oldest first) and the
    // views it sends back: a player's views are found without a walk over the whole cell, and the
    // leaving ones leave the cell's vector in one pass at the end. A redraw makes one for all its
    // records; a player synchronised on his own, one for his views.
    struct ChipSync {
        std::unordered_map<int32_t, std::map<int64_t, std::vector<ZQXDChipView*>>> byPlayer;
        std::unordered_set<const ZQXDChipView*> leaving;
    };

    void updateTotal();
    void updateOwnBet();
    void updateHighlight();
    void showFrame(bool selected);
    engine::Vec2 originOf(int32_t playerId);
    // Indexes the views of that player, or of every player when none is given.
    ChipSync indexChipViews(std::optional<int32_t> onlyPlayer = std::nullopt) const;
    // Runs the steps with that synchronisation under way, then takes the views it sent back out.
    void runChipSync(ChipSync sync, const std::function<void()>& steps);
    void syncChipsOf(ZQXocdiaPlayer* player);
    // Sends back the oldest of the player's views of every amount of which his data has fewer chips.
    void sendBackSurplusChips(int32_t playerId, const engine::Vector<ZQXocdiaChip*>& chips,
                              const engine::Vec2& origin);
    ZQXDChipView* addChipView(ZQXocdiaChip* chip, ZQBetEntry* level, int32_t playerId, const engine::Vec2& origin);
    void finishChipSync(const ChipSync& sync);

    engine::RefPtr<ZQChipTableGame> game_;
    engine::RefPtr<ZQRoom> room_;
    std::string betCode_;
    SeatPoints seatPoints_;
    YWScale9Sprite* normalFrame_ = nullptr;
    YWScale9Sprite* selectedFrame_ = nullptr;
    YWNode* chipArea_ = nullptr;
    YWLabel* totalLbl_ = nullptr;
    YWLabel* statusLbl_ = nullptr;
    engine::Vector<ZQXDChipView*> chipViews_;
    // The synchronisation under way, or null.
    ChipSync* sync_ = nullptr;
    bool highlighted_ = false;
};
