#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>

class ZQCard;
class ZQPlayerCardsView;

// One player's round data as a card seat reads it. Every card game's player record implements it;
// the three hooks let a game add its own pieces to the seat after the seat has drawn itself.
class ZQPlayerCardsViewGameDataSource : public engine::Ref {
public:
    ~ZQPlayerCardsViewGameDataSource() override;

    virtual engine::Vector<ZQCard*>* getCards();
    virtual int getNumberOfCards();
    virtual engine::Vector<ZQCard*>* getSelectedCards();
    // Card index to "turned up".
    virtual std::map<int, bool>* getUpCardsIndex();
    virtual bool getHasGameData() const;
    // A text the seat shows beside the cards (a hand name, points); "" for none.
    virtual engine::Value getAdditionalCardsContent();
    // The result word ("win", "lose", "draw"); "" before a result.
    virtual engine::Value getResult() const;
    virtual int64_t getChange() const;
    virtual int64_t getMoney() const;
    virtual int64_t getMoneyOnTable() const;
    // Finishing place, 0 first; -1 for none.
    virtual int getRank() const;
    virtual double getTurnTime() const;
    virtual bool getWillUseRank() const;
    virtual bool getHasResult() const;
    virtual nlohmann::json getResultData() const;

    virtual void updateView(ZQPlayerCardsView* seat);
    virtual void displayResult(ZQPlayerCardsView* seat);
    virtual void cleanupViewAfterGame(ZQPlayerCardsView* seat);
};
