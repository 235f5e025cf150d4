#pragma once

#include "kit/YWNode.h"

#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

class YWLabel;
class YWSprite;

// The badge over a seat's avatar when a round ends: a circle round the avatar, a caption
// ("THẮNG", "THUA", "HOÀ") and a burst of particles for a winner.
class ZQResultView : public YWNode {
public:
    static ZQResultView* create(const engine::Size& size);

    virtual const engine::Value& getResult() const { return result_; }
    virtual void setResult(const engine::Value& result) { result_ = result; }
    virtual int64_t getChange() const { return change_; }
    virtual void setChange(int64_t change) { change_ = change; }
    virtual bool getIsCurrentPlayer() const { return isCurrentPlayer_; }
    virtual void setIsCurrentPlayer(bool isCurrentPlayer) { isCurrentPlayer_ = isCurrentPlayer; }

    // The player's result record: "id", "result", "change".
    void setData(const nlohmann::json& data);
    void setupView();
    void updateView();
    void runResultAnimation();

    YWSprite* getCircle() const { return circle_; }
    YWLabel* getCaption() const { return caption_; }
    YWNode* getWinnerContainer() const { return winnerContainer_; }

    // Set by a scene that wants the results without the winner burst.
    bool winAnimationDisabled = false;

private:
    bool initWithSize(const engine::Size& size);
    void removeWinnerAnimation();

    engine::Value result_;
    int64_t change_ = 0;
    bool isCurrentPlayer_ = false;
    YWSprite* circle_ = nullptr;
    YWLabel* caption_ = nullptr;
    YWNode* winnerContainer_ = nullptr;
};
