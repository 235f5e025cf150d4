#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "games/slots/ZQPokerSlotSquareSlot.h"
#include "games/slots/ZQPokerSlotSquareSlotView.h"
#include "kit/YWNode.h"

#include <string>

namespace engine {
class ClippingNode;
}
class ZQPokerSlotReelViewDelegate;
class ZQSlotSymbolPictures;

// One reel column of three cells. While it spins, four filler cells scroll down inside a clip, each
// taking a new random symbol when it leaves the bottom; once its result is there and its stop tick
// has come it shows the result's cells with a short bounce and tells its delegate. It ticks on its
// own every 1/30 s, so the stop order and timing need no actions.
class ZQPokerSlotReelView : public YWNode {
public:
    static constexpr float kTickInterval = 1.f / 30;
    static constexpr int kFirstStopTick = 55;
    static constexpr int kStopTickStep = 10;
    // Ticks of the stop: one down, eight back up, the last one finishes.
    static constexpr int kBounceTicks = 10;
    static constexpr const char* kTickKey = "reel_tick";

    static ZQPokerSlotReelView* create(int reelIndex, const std::string& gameCode = "");
    bool init(int reelIndex, const std::string& gameCode);
    ~ZQPokerSlotReelView() override;

    virtual ZQPokerSlotReelViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the reels view that holds the reel as a child.
    virtual void setDelegate(ZQPokerSlotReelViewDelegate* delegate) { delegate_ = delegate; }
    // The grid's loaded symbol pictures, which the filler takes its symbols from; without them a
    // filler symbol goes through the cell's picture path.
    // Retained until replaced or the reel goes.
    void setSymbolPictures(ZQSlotSymbolPictures* pictures);

    void runSpin();
    // The column's three cells, top first; shown once the stop tick has come.
    void receiveResult(const engine::Vector<ZQPokerSlotSquareSlot*>& cells);
    // Straight to rest on the cells held, without bounce and without telling the delegate.
    void stopSpin();
    void updateReel(const engine::Vector<ZQPokerSlotSquareSlot*>& cells);
    // A filler symbol's code.
    std::string getRandomCard() const;
    void updateAnimation(float dt);

    // Not used by the screens: a spin that lands on the cells after a random 60 to 140 ticks.
    void runSpinAnimation(const engine::Vector<ZQPokerSlotSquareSlot*>& cells);
    void switchFromAnimationToContentView();
    void cleanupAnimation();
    void displayWinAnimation();
    void stopWinAnimation();

    int getReelIndex() const { return reelIndex_; }
    int getTickCount() const { return tickCount_; }
    int getStopTick() const { return stopTick_; }
    int getBounceCount() const { return bounceCount_; }
    bool getIsResultReceived() const { return isResultReceived_; }
    bool getIsSpinning() const { return isSpinning_; }
    // Top row first.
    const engine::Vector<ZQPokerSlotSquareSlotView*>& getContentCells() const { return contentCells_; }
    const engine::Vector<ZQPokerSlotSquareSlotView*>& getFillerCells() const { return fillerCells_; }
    YWNode* getContentNode() const { return contentNode_; }
    engine::ClippingNode* getClippingNode() const { return clippingNode_; }

private:
    void scrollFiller();
    void bounce();
    void giveFillerSymbol(ZQPokerSlotSquareSlotView* cell);
    void startTicking(int stopTick);

    ZQPokerSlotReelViewDelegate* delegate_ = nullptr;
    engine::Vector<ZQPokerSlotSquareSlotView*> contentCells_;
    engine::Vector<ZQPokerSlotSquareSlotView*> fillerCells_;
    std::string gameCode_;
    int reelIndex_ = 0;
    int tickCount_ = 0;
    int stopTick_ = 0;
    int bounceCount_ = 0;
    bool isResultReceived_ = false;
    bool isSpinning_ = false;
    YWNode* contentNode_ = nullptr;
    engine::ClippingNode* clippingNode_ = nullptr;
    YWNode* fillerNode_ = nullptr;
    engine::RefPtr<ZQSlotSymbolPictures> symbolPictures_;
};
