#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

// One bet level of a game, as the server lists it in the game's "bet_data". The minimum bet names
// the level: rooms and the bet-level queries refer to a level by it.
class ZQBetEntry : public engine::Ref {
public:
    static ZQBetEntry* create();
    ~ZQBetEntry() override = default;

    virtual int64_t getMinBet() const { return minBet_; }
    virtual void setMinBet(int64_t value) { minBet_ = value; }
    virtual int64_t getMaxBet() const { return maxBet_; }
    virtual void setMaxBet(int64_t value) { maxBet_ = value; }
    virtual int64_t getStep() const { return step_; }
    virtual void setStep(int64_t value) { step_ = value; }
    virtual const engine::Value& getImageName() const { return imageName_; }
    virtual void setImageName(const engine::Value& value) { imageName_ = value; }
    virtual int64_t getOwnerSellPrice() const { return ownerSellPrice_; }
    virtual void setOwnerSellPrice(int64_t value) { ownerSellPrice_ = value; }
    virtual const engine::Value& getImageUrl() const { return imageUrl_; }
    virtual void setImageUrl(const engine::Value& value) { imageUrl_ = value; }
    virtual int64_t getOwnerRequirement() const { return ownerRequirement_; }
    virtual void setOwnerRequirement(int64_t value) { ownerRequirement_ = value; }
    virtual int32_t getDefaultNumberOfPlayers() const { return defaultNumberOfPlayers_; }
    virtual void setDefaultNumberOfPlayers(int32_t value) { defaultNumberOfPlayers_ = value; }

    // Applies one level object; members that are absent or of another type leave their field as it was.
    void updateData(const nlohmann::json& level);
    const std::vector<int64_t>& getChipValues() const { return chipValues_; }
    void setChipValues(std::vector<int64_t> values);
    // Position of the first chip of that value, -1 when the level has none.
    int indexOfChipValue(int64_t value) const;

    std::vector<int32_t> maxNumberOfPlayersList;

protected:
    ZQBetEntry() = default;

private:
    int64_t minBet_ = 0;
    int64_t maxBet_ = 0;
    int64_t step_ = 0;
    engine::Value imageName_{""};
    int64_t ownerSellPrice_ = 0;
    engine::Value imageUrl_{""};
    int64_t ownerRequirement_ = 0;
    int32_t defaultNumberOfPlayers_ = 0;
    std::vector<int64_t> chipValues_;
    // Each chip value with its first position in chipValues_, asked once per chip at each redraw.
    std::unordered_map<int64_t, int> firstPositions_;
};
