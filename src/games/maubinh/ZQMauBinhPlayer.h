#pragma once

#include "games/common/ZQCardRoundRecord.h"

#include "cards/ZQCard.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "net/ZQSocketClientRequestTypes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

class YWLabel;
class ZQMauBinhGame;
class ZQRoom;

// One player's part in a Mậu Binh game: whether the arrangement is done, the thirteen cards, the
// arrangement in three parts and, once the server has compared the hands, the result with the
// comparison of every part against every opponent. It is also the data source of the player's card
// seat, and adds the "Xong" tag to the seat while the player has finished arranging.
class ZQMauBinhPlayer : public ZQCardRoundRecord {
public:
    // Part name to opponent id to that comparison as the server sent it.
    using CompareData = std::map<std::string, std::map<int32_t, nlohmann::json>>;

    static ZQMauBinhPlayer* create(ZQMauBinhGame* game);
    ~ZQMauBinhPlayer() override;

    // Card seat data source.
    engine::Vector<ZQCard*>* getCards() override { return &cards_; }
    int getNumberOfCards() override { return static_cast<int>(cards_.size()); }
    std::map<int, bool>* getUpCardsIndex() override { return &upCardsIndex_; }
    engine::Value getAdditionalCardsContent() override { return engine::Value(""); }
    void updateView(ZQPlayerCardsView* seat) override;
    void displayResult(ZQPlayerCardsView* seat) override;
    void cleanupViewAfterGame(ZQPlayerCardsView* seat) override;

    virtual const engine::Value& getResultType() const { return resultType_; }
    virtual void setResultType(const engine::Value& resultType) { resultType_ = resultType; }
    virtual const engine::Value& getWhiteWinType() const { return whiteWinType_; }
    virtual void setWhiteWinType(const engine::Value& whiteWinType) { whiteWinType_ = whiteWinType; }
    virtual float getTotalMultiplier() const { return totalMultiplier_; }
    virtual void setTotalMultiplier(float multiplier) { totalMultiplier_ = multiplier; }
    virtual bool getIsCollapse() const { return isCollapse_; }
    virtual void setIsCollapse(bool isCollapse) { isCollapse_ = isCollapse; }
    virtual bool getIsValid() const { return isValid_; }
    virtual void setIsValid(bool isValid) { isValid_ = isValid; }
    virtual bool getWinCollapseAll() const { return winCollapseAll_; }
    virtual void setWinCollapseAll(bool winCollapseAll) { winCollapseAll_ = winCollapseAll; }
    virtual bool getHasFinishTurn() const { return hasFinishTurn_; }
    virtual void setHasFinishTurn(bool hasFinishTurn) { hasFinishTurn_ = hasFinishTurn; }
    virtual bool getHasAlreadyPlayedSoundForResult() const { return hasAlreadyPlayedSoundForResult_; }
    virtual void setHasAlreadyPlayedSoundForResult(bool played) { hasAlreadyPlayedSoundForResult_ = played; }
    virtual ZQRoom* getRoom() const { return room_; }
    // Not retained.
    virtual void setRoom(ZQRoom* room) { room_ = room; }

    // One item of the session's "players_data".
    void updateWithData(const nlohmann::json& item);
    // One item of the session's "results".
    void updateWithResult(const nlohmann::json& record);
    void setCardsWithJson(const nlohmann::json& cardStrings);
    // {"top": [...], "middle": [...], "bottom": [...]}; each part replaces the list held before.
    void setCardsDataWithJson(const nlohmann::json& cardsData);
    ZQCardRows* getCardsData() { return &cardsData_; }
    void resetGameData();

    YWLabel* getFinishedLabel() const { return finishedLbl_; }

    // Read by the result panel.
    CompareData compareData;

private:
    ZQMauBinhPlayer() : ZQCardRoundRecord(engine::Value()) {}
    bool init(ZQMauBinhGame* game);

    void applyCompareData(const nlohmann::json& compare);
    void updateSeatedPlayerMoney();
    void removeFinishedLabel();

    engine::Value resultType_;
    engine::Value whiteWinType_{""};
    float totalMultiplier_ = 0;
    bool isCollapse_ = false;
    bool isValid_ = true;
    bool winCollapseAll_ = false;
    bool hasFinishTurn_ = false;
    bool hasAlreadyPlayedSoundForResult_ = false;
    ZQRoom* room_ = nullptr;
    ZQMauBinhGame* game_ = nullptr;
    engine::Vector<ZQCard*> cards_;
    std::map<int, bool> upCardsIndex_;
    ZQCardRows cardsData_;
    YWLabel* finishedLbl_ = nullptr;
};
