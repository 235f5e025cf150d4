#pragma once

#include "cards/ZQCard.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

// The card order of Tiến Lên and the few tests the table needs for display and input: what a slash
// (a cutting combination) is and what it cut, whether a hand may be played out of turn, and the
// texts of the server's instant-win types. The server judges every play.
class ZQTienLenLogic : public engine::Ref {
public:
    // Weakest first: "3" … "10", "j", "q", "k", "a", "2". The poker slot reads these too.
    static const std::vector<std::string>& valuesInOrder();
    // Weakest first: "s", "c", "d", "h".
    static const std::vector<std::string>& suitsInOrder();
    static std::vector<std::string> createValuesInOrder();
    static std::vector<std::string> createSuitsInOrder();

    static int valueAsInt(const std::string& value);

    // The first n cards of the list, in list order, with the card's value; empty when fewer exist.
    static ZQCardList getSameCardsWithCardValue(ZQCardList cards, const ZQCard* card, int count);
    // The first card of the list whose value lies `distance` steps below the card's; null if none.
    static ZQCard* getCardHasValueLessThanCard(ZQCardList cards, const ZQCard* card, int distance);
    // n consecutive pairs whose highest pair has the card's value, highest pair first; else empty.
    static ZQCardList getPairStreakEndWithCardValue(ZQCardList cards, const ZQCard* card, int pairs);
    static bool canPlayIgnoreTurn(ZQCardList cards);

    static std::string getSlashCardsType(ZQCardList cards);
    static std::string getSlashCardsTargetType(ZQCardList cards);
    static std::string translateInstantWinType(const std::string& type);

private:
    ZQTienLenLogic() = default;
};
