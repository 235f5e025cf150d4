#pragma once

#include "cards/ZQCard.h"
#include "games/common/ZQCardRoundRecord.h"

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
class ZQXiDachPlayer : public ZQCardRoundRecord {
public:
    // No hand holds more cards than a deck; a larger "number_of_cards" is read as this.
    static constexpr int kMaxNumberOfCards = 52;

    // The record holds no reference to its game.
    static ZQXiDachPlayer* create(ZQXiDachGame* game);

    void updateWithData(const nlohmann::json& item);
    void updateWithResult(const nlohmann::json& item);
    // Replaces the hand, every card face down; the hand retains its cards.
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
    // The hand label: "Xì bàng", "Xì lát", "Ngũ linh", "Non", "%d điểm", "Quắc" or "".
    engine::Value getAdditionalCardsContent() override;
    // The special hands' badge and highlight under the cards.
    void updateView(ZQPlayerCardsView* seat) override;
    // Only the first call of a round counts: the badge, and the round's change over the seat.
    void displayResult(ZQPlayerCardsView* seat) override;

    void setNumberOfCards(int value) { numberOfCards_ = value; }
    bool getHasAlreadyPlayedSoundForResult() const { return hasAlreadyPlayedSoundForResult_; }
    void setHasAlreadyPlayedSoundForResult(bool value) { hasAlreadyPlayedSoundForResult_ = value; }
    ZQRoom* getRoom() const { return room_; }
    // Not retained.
    void setRoom(ZQRoom* room) { room_ = room; }

private:
    ZQXiDachPlayer() = default;
    bool init(ZQXiDachGame* game);
    bool isSignedInPlayer() const;
    int numberOfUpCards() const;
    void logResult(const nlohmann::json& item);
    void showSpecialHandBadge(ZQPlayerCardsView* seat);

    ZQXiDachGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
    engine::Vector<ZQCard*> cards_;
    int numberOfCards_ = 0;
    std::map<int, bool> upCardsIndex_;
    bool hasAlreadyPlayedSoundForResult_ = false;
    bool resultShown_ = false;
};
