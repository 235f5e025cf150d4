#pragma once

#include "model/ZQCard.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ZQRoom;
class ZQXiDachGame;

// One player's hand in a Xì Dách round, and the data source of that player's card seat.
class ZQXiDachPlayer : public ZQPlayerCardsViewGameDataSource {
public:
    // No hand holds more cards than a deck; a larger "number_of_cards" is read as this.
    static constexpr int kMaxNumberOfCards = 52;

    // The record holds no reference to its game.
    static ZQXiDachPlayer* create(ZQXiDachGame* game);

    void updateWithData(const nlohmann::json& item);
    void updateWithResult(const nlohmann::json& item);
    void setCards(const engine::Vector<ZQCard*>& cards);
    // The shared card objects of the card strings that the card cache knows, in order.
    static engine::Vector<ZQCard*> cardsFromStrings(const nlohmann::json& cardStrings);
    // Marks these positions of the hand as turned up; the others stay as they are.
    void setUpCards(const std::vector<int>& positions);
    void resetGameData();

    int scoreInFirstStageForCards() const;
    int scoreInSecondStageForCards() const;
    // "XÌ BÀNG", "XÌ LÁT" or "NGŨ LINH" for the special hands, else "".
    std::string getSpecialHandBadgeText();
    bool getHasShownResult() const { return resultShown_; }

    engine::Vector<ZQCard*>* getCards() override { return &cards_; }
    // How many cards the player holds, shown or not: the seat draws the unseen ones face down.
    int getNumberOfCards() override { return numberOfCards_; }
    std::map<int, bool>* getUpCardsIndex() override { return &upCardsIndex_; }
    bool getHasGameData() const override { return hasGameData_; }
    // The hand label: "Xì bàng", "Xì lát", "Ngũ linh", "Non", "%d điểm", "Quắc" or "".
    engine::Value getAdditionalCardsContent() override;
    engine::Value getResult() const override { return result_; }
    int64_t getChange() const override { return change_; }
    int64_t getMoney() const override { return money_; }
    int64_t getMoneyOnTable() const override { return moneyOnTable_; }
    double getTurnTime() const override { return turnTime_; }
    bool getHasResult() const override { return hasResult_; }
    nlohmann::json getResultData() const override { return resultData_; }
    // Only the first call of a round counts; the seat draws the badge and the money change.
    void displayResult(ZQPlayerCardsView* seat) override;

    int32_t getPlayerId() const { return playerId_; }
    void setPlayerId(int32_t value) { playerId_ = value; }
    void setResult(const engine::Value& value) { result_ = value; }
    void setChange(int32_t value) { change_ = value; }
    void setMoney(int32_t value) { money_ = value; }
    void setMoneyOnTable(int32_t value) { moneyOnTable_ = value; }
    void setTurnTime(double value) { turnTime_ = value; }
    void setNumberOfCards(int value) { numberOfCards_ = value; }
    void setHasResult(bool value) { hasResult_ = value; }
    void setHasGameData(bool value) { hasGameData_ = value; }
    void setResultData(const nlohmann::json& value) { resultData_ = value; }
    bool getHasAlreadyPlayedSoundForResult() const { return hasAlreadyPlayedSoundForResult_; }
    void setHasAlreadyPlayedSoundForResult(bool value) { hasAlreadyPlayedSoundForResult_ = value; }
    ZQRoom* getRoom() const { return room_; }
    void setRoom(ZQRoom* room) { room_ = room; }

private:
    ZQXiDachPlayer() = default;
    bool init(ZQXiDachGame* game);
    bool isSignedInPlayer() const;
    int numberOfUpCards() const;
    void logResult(const nlohmann::json& item);

    ZQXiDachGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
    int32_t playerId_ = 0;
    engine::Vector<ZQCard*> cards_;
    int numberOfCards_ = 0;
    std::map<int, bool> upCardsIndex_;
    double turnTime_ = 0;
    bool hasGameData_ = false;
    engine::Value result_ = engine::Value("");
    int32_t change_ = 0;
    int32_t money_ = 0;
    int32_t moneyOnTable_ = 0;
    bool hasResult_ = false;
    nlohmann::json resultData_;
    bool hasAlreadyPlayedSoundForResult_ = false;
    bool resultShown_ = false;
};
