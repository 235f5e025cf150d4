#pragma once

#include "table/ZQPlayerCardsViewGameDataSource.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "model/ZQCard.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

class YWLabel;
class ZQTienLenGame;

// One player's part in a Tiến Lên game: the hand (or the result cards), the selected cards, the
// money figures, the turn time, the skip state and the result. It is also the data source of the
// player's card seat, and adds the "Bỏ Lượt" badge to the seat of a player who skipped.
class ZQTienLenPlayer : public ZQPlayerCardsViewGameDataSource {
public:
    static ZQTienLenPlayer* create(ZQTienLenGame* game);
    ~ZQTienLenPlayer() override;

    // Card seat data source.
    engine::Vector<ZQCard*>* getCards() override { return &cards_; }
    int getNumberOfCards() override { return static_cast<int>(cards_.size()); }
    engine::Vector<ZQCard*>* getSelectedCards() override { return &selectedCards_; }
    std::map<int, bool>* getUpCardsIndex() override { return &upCardsIndex_; }
    bool getHasGameData() const override { return hasGameData_; }
    engine::Value getResult() const override { return result_; }
    int64_t getChange() const override { return change_; }
    int64_t getMoney() const override { return money_; }
    int64_t getMoneyOnTable() const override { return moneyOnTable_; }
    int getRank() const override { return rank_; }
    double getTurnTime() const override { return turnTime_; }
    bool getWillUseRank() const override { return willUseRank_; }
    bool getHasResult() const override { return hasResult_; }
    nlohmann::json getResultData() const override { return resultData_; }
    void updateView(ZQPlayerCardsView* seat) override;
    void displayResult(ZQPlayerCardsView* seat) override;
    void cleanupViewAfterGame(ZQPlayerCardsView* seat) override;

    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t playerId) { playerId_ = playerId; }
    virtual void setResult(const engine::Value& result) { result_ = result; }
    virtual const engine::Value& getLoseType() const { return loseType_; }
    virtual void setLoseType(const engine::Value& loseType) { loseType_ = loseType; }
    virtual const engine::Value& getWinType() const { return winType_; }
    virtual void setWinType(const engine::Value& winType) { winType_ = winType; }
    virtual const engine::Value& getInstantWinType() const { return instantWinType_; }
    virtual void setInstantWinType(const engine::Value& instantWinType) { instantWinType_ = instantWinType; }
    virtual void setChange(int64_t change) { change_ = change; }
    virtual void setRank(int rank) { rank_ = rank; }
    virtual void setMoney(int64_t money) { money_ = money; }
    virtual void setMoneyOnTable(int64_t moneyOnTable) { moneyOnTable_ = moneyOnTable; }
    virtual void setTurnTime(double turnTime) { turnTime_ = turnTime; }
    virtual bool getHasSkipThisTurn() const { return hasSkipThisTurn_; }
    virtual void setHasSkipThisTurn(bool hasSkip) { hasSkipThisTurn_ = hasSkip; }
    virtual void setHasResult(bool hasResult) { hasResult_ = hasResult; }
    virtual void setResultData(const nlohmann::json& resultData) { resultData_ = resultData; }
    virtual void setHasGameData(bool hasGameData) { hasGameData_ = hasGameData; }
    virtual void setWillUseRank(bool willUseRank) { willUseRank_ = willUseRank; }
    virtual bool getHasAlreadyPlayedSoundForResult() const { return hasAlreadyPlayedSoundForResult_; }
    virtual void setHasAlreadyPlayedSoundForResult(bool played) { hasAlreadyPlayedSoundForResult_ = played; }

    // One item of the session's "players_data".
    void updateWithData(const nlohmann::json& item);
    // One item of the session's "results".
    void updateWithResult(const nlohmann::json& item);
    // The result line the table shows for a finished game.
    std::string winLoseMatchReason() const;
    void setSelectedCards(const engine::Vector<ZQCard*>& cards);
    void resetGameData();

    YWLabel* getSkipLabel() const { return skipLabel_; }

private:
    ZQTienLenPlayer() = default;
    bool init(ZQTienLenGame* game);

    void applyResultCards(const nlohmann::json& item);
    void applyResultMoney(const nlohmann::json& item);
    void logRankOnce();
    std::string rankWord() const;
    void removeSkipLabel();

    int32_t playerId_ = 0;
    engine::Value result_;
    engine::Value loseType_{""};
    engine::Value winType_{""};
    engine::Value instantWinType_{""};
    int64_t change_ = 0;
    int rank_ = 0;
    int64_t money_ = 0;
    int64_t moneyOnTable_ = 0;
    double turnTime_ = 0;
    bool hasSkipThisTurn_ = false;
    bool hasResult_ = false;
    nlohmann::json resultData_;
    bool hasGameData_ = false;
    bool willUseRank_ = false;
    bool hasAlreadyPlayedSoundForResult_ = false;
    ZQTienLenGame* game_ = nullptr;
    engine::Vector<ZQCard*> cards_;
    engine::Vector<ZQCard*> selectedCards_;
    std::map<int, bool> upCardsIndex_;
    YWLabel* skipLabel_ = nullptr;
};
