/*
 * Holds one prize band as plain data: create makes it, updateData or the setters fill it, and the
 * getters serve whoever shows the table.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One band of a weekly prize table: the ranks from fromRank to toRank win prize.
class ZQReward : public engine::Ref {
public:
    // Returns an autoreleased band, with ranks and prize at 0 until it is filled.
    static ZQReward* create();
    ~ZQReward() override = default;

    virtual const engine::Value& getAvatarUrl() const { return avatarUrl_; }
    virtual void setAvatarUrl(const engine::Value& value) { avatarUrl_ = value; }
    virtual int32_t getFromRank() const { return fromRank_; }
    virtual void setFromRank(int32_t value) { fromRank_ = value; }
    virtual int32_t getToRank() const { return toRank_; }
    virtual void setToRank(int32_t value) { toRank_ = value; }
    virtual int64_t getPrize() const { return prize_; }
    virtual void setPrize(int64_t value) { prize_ = value; }

    // Reads "image_url" into the avatar URL, and "prize", "from_rank" and "to_rank" into the
    // fields of those names.
    void updateData(const nlohmann::json& band);

protected:
    // Not public, so outside code goes through create and gets a reference-counted band.
    ZQReward() = default;

private:
    engine::Value avatarUrl_;
    int32_t fromRank_ = 0;
    int32_t toRank_ = 0;
    int64_t prize_ = 0;
};
