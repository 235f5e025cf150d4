#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "model/ZQAchievement.h"
#include "model/ZQCurrency.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>


class ZQCurrentActivity;

// The player's relationship to the signed-in player.
enum ZQPlayerRelationshipType : int32_t {
    ZQPlayerRelationshipFriend = 0,
    ZQPlayerRelationshipRequestSent = 1,
    ZQPlayerRelationshipRequestReceived = 2,
    ZQPlayerRelationshipNone = 3,
};

// What the server says about one player. There is one shared record per player id, made and kept by
// ZQPlayerManager::getPlayer(id); every source of player data (seats, leaderboard rows,
// notifications, the signed-in player's own data) updates that same record.
class ZQPlayer : public engine::Ref {
public:
    static ZQPlayer* create();
    ~ZQPlayer() override;

    virtual int32_t getIdObject() const { return idObject_; }
    virtual void setIdObject(int32_t value) { idObject_ = value; }
    virtual const engine::Value& getUsername() const { return username_; }
    virtual void setUsername(const engine::Value& value) { username_ = value; }
    virtual const engine::Value& getEmail() const { return email_; }
    virtual void setEmail(const engine::Value& value) { email_ = value; }
    virtual const engine::Value& getPhoneNumber() const { return phoneNumber_; }
    virtual void setPhoneNumber(const engine::Value& value) { phoneNumber_ = value; }
    virtual const engine::Value& getDisplayName() const { return displayName_; }
    virtual void setDisplayName(const engine::Value& value) { displayName_ = value; }
    virtual const engine::Value& getIdentifier() const { return identifier_; }
    virtual void setIdentifier(const engine::Value& value) { identifier_ = value; }
    virtual const engine::Value& getAvatarImageUrl() const { return avatarImageUrl_; }
    virtual void setAvatarImageUrl(const engine::Value& value) { avatarImageUrl_ = value; }
    virtual bool getIsVerify() const { return isVerify_; }
    virtual void setIsVerify(bool value) { isVerify_ = value; }
    // Never null. The record owns its wallet: the setter retains the new one and releases the old.
    virtual ZQCurrency* getCurrency() const { return currency_; }
    virtual void setCurrency(ZQCurrency* currency);
    virtual bool getIsOnline() const { return isOnline_; }
    virtual void setIsOnline(bool value) { isOnline_ = value; }
    virtual int32_t getLevel() const { return level_; }
    virtual void setLevel(int32_t value) { level_ = value; }
    virtual int32_t getExp() const { return exp_; }
    virtual void setExp(int32_t value) { exp_ = value; }
    virtual int32_t getVipScore() const { return vipScore_; }
    virtual void setVipScore(int32_t value) { vipScore_ = value; }
    virtual const engine::Value& getVipCode() const { return vipCode_; }
    virtual void setVipCode(const engine::Value& value) { vipCode_ = value; }
    virtual ZQPlayerRelationshipType getRelationshipType() const { return relationshipType_; }
    virtual void setRelationshipType(ZQPlayerRelationshipType value) { relationshipType_ = value; }
    virtual const engine::Value& getLastFeedbackVersion() const { return lastFeedbackVersion_; }
    virtual void setLastFeedbackVersion(const engine::Value& value) { lastFeedbackVersion_ = value; }
    // Rows of the cash-out screens, each an object with the texts "left" and "right".
    virtual const std::vector<nlohmann::json>& getPaymentRequirementText() const;
    virtual void setPaymentRequirementText(const std::vector<nlohmann::json>& rows);
    virtual bool getAlreadyReceiveFirstPurchaseReward() const { return alreadyReceiveFirstPurchaseReward_; }
    virtual void setAlreadyReceiveFirstPurchaseReward(bool value) { alreadyReceiveFirstPurchaseReward_ = value; }
    virtual bool getValidForFPR() const { return validForFPR_; }
    virtual void setValidForFPR(bool value) { validForFPR_ = value; }
    // The signed-in player's session token; a secret, never logged.
    virtual const engine::Value& getToken() const { return token_; }
    virtual void setToken(const engine::Value& value) { token_ = value; }
    // Where the player is playing, or null; retained.
    virtual ZQCurrentActivity* getCurrentActivity() const { return currentActivity_; }
    virtual void setCurrentActivity(ZQCurrentActivity* activity);
    virtual void takeReference() { retain(); }
    virtual void dropReference() { release(); }

    // Applies a player object. Members that are absent, null or of another type leave their
    // property unchanged, except "fpr" and "valid_for_fpr", whose absence means "already received"
    // and "not valid".
    void updateData(const nlohmann::json& player);

    // "Offline", the lobby, or the game and bet level of the player's table.
    std::string getCurrentActivityString() const;

    int64_t getMoney(const std::string& currencyType) const;
    void setMoney(int64_t amount, const std::string& currencyType);

    // The achievement of that game code; a new empty one is appended (for the caller to fill) when
    // the player has none.
    ZQAchievement* getAchievement(const engine::Value& gameCode);
    const engine::Vector<ZQAchievement*>& getAchievements() const { return achievements_; }

protected:
    ZQPlayer();

private:
    void applyAchievements(const nlohmann::json& list);
    void applyCurrentActivity(const nlohmann::json& player);
    void applyRelationship(const nlohmann::json& player);
    void applyPaymentRequirementText(const nlohmann::json& player);

    engine::Vector<ZQAchievement*> achievements_;
    int32_t idObject_ = 0;
    engine::Value username_;
    engine::Value email_;
    engine::Value phoneNumber_;
    engine::Value displayName_;
    engine::Value identifier_;
    engine::Value avatarImageUrl_{""};
    bool isVerify_ = false;
    ZQCurrency* currency_ = nullptr;
    bool isOnline_ = false;
    int32_t level_ = 1;
    int32_t exp_ = 0;
    int32_t vipScore_ = 0;
    engine::Value vipCode_;
    ZQPlayerRelationshipType relationshipType_ = ZQPlayerRelationshipNone;
    engine::Value lastFeedbackVersion_;
    std::vector<nlohmann::json> paymentRequirementText_;
    bool alreadyReceiveFirstPurchaseReward_ = false;
    bool validForFPR_ = false;
    engine::Value token_;
    ZQCurrentActivity* currentActivity_ = nullptr;
};
