#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One VIP level: code, display name and colour, the score it requires, four bonus multipliers and
// the pictures of the VIP panels. The seven built-in levels are the subclasses ZQVipCopper …
// ZQVipBlackDiamond.
class ZQVipData : public engine::Ref {
public:
    ~ZQVipData() override = default;

    virtual int32_t getIdObject() const { return idObject_; }
    virtual void setIdObject(int32_t value) { idObject_ = value; }
    virtual const engine::Value& getCode() const { return code_; }
    virtual void setCode(const engine::Value& value) { code_ = value; }
    // Packed as red × 65536 + green × 256 + blue.
    virtual int32_t getTextColor() const { return textColor_; }
    virtual void setTextColor(int32_t value) { textColor_ = value; }
    virtual int32_t getRequirementScore() const { return requirementScore_; }
    virtual void setRequirementScore(int32_t value) { requirementScore_ = value; }
    virtual float getTimeBonusMultiplier() const { return timeBonusMultiplier_; }
    virtual void setTimeBonusMultiplier(float value) { timeBonusMultiplier_ = value; }
    virtual float getMegaTimeBonusMultiplier() const { return megaTimeBonusMultiplier_; }
    virtual void setMegaTimeBonusMultiplier(float value) { megaTimeBonusMultiplier_ = value; }
    virtual float getLeaderboardRewardMultiplier() const { return leaderboardRewardMultiplier_; }
    virtual void setLeaderboardRewardMultiplier(float value) { leaderboardRewardMultiplier_ = value; }
    virtual float getPurchaseMultiplier() const { return purchaseMultiplier_; }
    virtual void setPurchaseMultiplier(float value) { purchaseMultiplier_ = value; }
    virtual const engine::Value& getName() const { return name_; }
    virtual void setName(const engine::Value& value) { name_ = value; }
    virtual const engine::Value& getIconFileName() const { return iconFileName_; }
    virtual void setIconFileName(const engine::Value& value) { iconFileName_ = value; }
    virtual const engine::Value& getTextIconFileName() const { return textIconFileName_; }
    virtual void setTextIconFileName(const engine::Value& value) { textIconFileName_ = value; }
    virtual const engine::Value& getBgFileName() const { return bgFileName_; }
    virtual void setBgFileName(const engine::Value& value) { bgFileName_ = value; }

    // The server's name, score and multipliers of the level; members that are absent or of another
    // type keep their value. Code, colour, id and pictures stay.
    void updateData(const nlohmann::json& level);

protected:
    ZQVipData() = default;
    // The built-in values of a level: every level shares the score and multipliers, and its pictures
    // are "icon/icon_vip_<stem>.png", "icon/text_icon_vip_<stem>.png" and "icon/bg_vip_<stem>.png".
    void initBuiltInLevel(const char* code, const char* name, int red, int green, int blue,
                          const std::string& pictureStem);

    template <typename Level>
    static Level* createLevel() {
        auto* level = new Level();
        level->init();
        level->autorelease();
        return level;
    }

private:
    int32_t idObject_ = 0;
    engine::Value code_;
    int32_t textColor_ = 0;
    int32_t requirementScore_ = 0;
    float timeBonusMultiplier_ = 0;
    float megaTimeBonusMultiplier_ = 0;
    float leaderboardRewardMultiplier_ = 0;
    float purchaseMultiplier_ = 0;
    engine::Value name_;
    engine::Value iconFileName_;
    engine::Value textIconFileName_;
    engine::Value bgFileName_;
};
