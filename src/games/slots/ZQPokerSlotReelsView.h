#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "games/slots/ZQPokerSlotBetLineView.h"
#include "games/slots/ZQPokerSlotReelView.h"
#include "games/slots/ZQPokerSlotReelViewDelegate.h"
#include "games/slots/ZQPokerSlotSquareSlot.h"
#include "kit/YWNode.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class YWSprite;
class ZQPokerSlotReelsViewDelegate;
class ZQSlotGame;
class ZQSlotSymbolPictures;

// The playing field of every slot screen: five reel columns, the twenty bet lines over them and the
// test-play badge. It only animates what the server decided: it spins until the model holds the
// result, stops the columns one after the other on it, tells the scene once, and then cycles
// through the winning lines until the next model change.
class ZQPokerSlotReelsView : public YWNode, public ZQPokerSlotReelViewDelegate {
public:
    static constexpr int kColumns = 5;
    static constexpr float kLineShowSeconds = 2.5f;
    static constexpr int kWinCycleTag = 7701;
    // Cells on no winning line during the win cycle.
    static constexpr uint8_t kDimmedOpacity = 127;

    // The poker grid (empty game code) or the grid of "queen_slot" / "mntq_slot".
    static ZQPokerSlotReelsView* create(const std::string& gameCode = "");
    bool init(const std::string& gameCode);
    ~ZQPokerSlotReelsView() override;

    virtual ZQPokerSlotReelsViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the slot table that holds the reels as a child.
    virtual void setDelegate(ZQPokerSlotReelsViewDelegate* delegate) { delegate_ = delegate; }

    // Every column's cells at once, without animation.
    void updateReels(const ZQSlotGrid& reels);
    void spin();
    // A model change: the test badge follows the mode; a new result stops the columns on its reels,
    // or, without reels (a refused spin), stops them at once and ends the spin for the scene. This
    // form takes the new result from the model (clearing its mark).
    void updateView(ZQSlotGame* game);
    void updateView(bool isTestMode, bool hasNewResult, const ZQSlotGrid& reels,
                    const std::vector<nlohmann::json>& slotLines, int64_t freeSpinsNum, int64_t betLine);
    // Starts the endless win cycle; one pass in seconds, 0 when no line won.
    float displayWinAnimation(const std::vector<nlohmann::json>& slotLines);
    void stopWinAnimation();

    void receiveReels(const ZQSlotGrid& reels);
    void stopSpin();
    void prepareBetLine(const std::vector<nlohmann::json>& slotLines);
    void showAllPrepareBetLine();
    void hideAllPrepareBetLine();
    void runWinAnimationForBetLine(ZQPokerSlotBetLineView* line, const nlohmann::json& slotLine);
    void stopWinAnimationForBetLine(ZQPokerSlotBetLineView* line);
    // Not used by the screens.
    void spinToReels(const ZQSlotGrid& reels);
    void showBetLine() {}

    void didFinishSpinning(ZQPokerSlotReelView* reel) override;

    // The line of a code "betline1" … "betline20"; null for any other.
    ZQPokerSlotBetLineView* lineNamed(const std::string& name) const;
    const engine::Vector<ZQPokerSlotReelView*>& getColumns() const { return columns_; }
    const engine::Vector<ZQPokerSlotBetLineView*>& getBetLines() const { return betLines_; }
    YWSprite* getTestPlayBadge() const { return testPlayBadge_; }
    ZQPokerSlotSquareSlotView* cellAt(int column, int row) const;
    const std::string& getGameCode() const { return gameCode_; }

private:
    bool isPokerGrid() const;

    ZQPokerSlotReelsViewDelegate* delegate_ = nullptr;
    engine::Vector<ZQPokerSlotReelView*> columns_;
    engine::Vector<ZQPokerSlotBetLineView*> betLines_;
    YWSprite* testPlayBadge_ = nullptr;
    int finishedColumns_ = 0;
    std::string gameCode_;
    engine::RefPtr<ZQSlotSymbolPictures> symbolPictures_;
};
