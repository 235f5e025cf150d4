#pragma once

#include "cards/ZQCard.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <map>
#include <string>
#include <vector>

class ZQMauBinhCalculateResult;

// An arrangement: part name ("top", "middle", "bottom") to the cards of that part.
using ZQMauBinhCardsData = std::map<std::string, ZQCardList>;
using ZQMauBinhGroupList = std::vector<ZQCardList>;

// The Mậu Binh rules the client needs for display and input: naming, colouring and comparing the
// hand type of each part, checking an arrangement before it is sent, and suggesting one. The
// server judges and pays. Card lists are taken by value and never changed for the caller.
// Classification expects a list ordered by sort(); the comparisons sort for themselves.
class ZQMauBinhLogic : public engine::Ref {
public:
    static constexpr const char* TopPart = "top";
    static constexpr const char* MiddlePart = "middle";
    static constexpr const char* BottomPart = "bottom";

    static constexpr const char* TypeHighCard = "high_card";
    static constexpr const char* TypePair = "pair";
    static constexpr const char* TypeTwoPair = "two_pair";
    static constexpr const char* TypeThreeOfAKind = "three_of_a_kind";
    static constexpr const char* TypeStraight = "straight";
    static constexpr const char* TypeFlush = "flush";
    static constexpr const char* TypeFullHouse = "fullhouse";
    static constexpr const char* TypeFourOfAKind = "four_of_a_kind";
    static constexpr const char* TypeFourOfAces = "four_aces";
    static constexpr const char* TypeStraightFlush = "straight_flush";
    static constexpr const char* TypeStraightFlushBottom = "straight_flush_bottom";
    static constexpr const char* TypeStraightFlushTop = "straight_flush_top";
    static constexpr const char* TypeThreeOfAces = "three_of_aces";

    // Ranks weakest first: "2" … "10", "j", "q", "k", "a".
    static const std::vector<std::string>& valuesInOrder();
    // The twelve ranked type names, weakest first.
    static const std::vector<std::string>& typeOrder();
    static const std::map<std::string, float>& WinMultiplierForTopPart();
    static const std::map<std::string, float>& WinMultiplierForMiddlePart();
    static const std::map<std::string, float>& WinMultiplierForBottomPart();
    static std::vector<std::string> createMauBinhValuesInOrder();
    static std::vector<std::string> createMauBinhTypeOrder();
    static std::map<std::string, float> createWinMultiplierForTopPart();
    static std::map<std::string, float> createWinMultiplierForMiddlePart();
    static std::map<std::string, float> createWinMultiplierForBottomPart();

    static int getValueAsIntFromCard(const ZQCard* card);
    static std::string nextValue(const std::string& value);
    static ZQCardList sort(ZQCardList cards);
    static bool contains(const ZQCardList& cards, const ZQCard* card);
    static bool contains(const ZQMauBinhGroupList& groups, const ZQCardList& cards);
    static bool containValue(const ZQCardList& cards, const std::string& value);
    static ZQCardList copy(const ZQCardList& cards);
    static bool isEqual(const ZQCardList& first, const ZQCardList& second);
    static ZQCardList getAllCardsWithValue(const ZQCardList& cards, const std::string& value);
    static ZQCardList removeCardsFromCards(ZQCardList cards, const ZQCardList& removed);

    static bool isStraightFlushTop(const ZQCardList& cards);
    static bool isStraightFlushBottom(const ZQCardList& cards);
    static bool isStraightFlush(const ZQCardList& cards);
    static bool isFourAces(const ZQCardList& cards);
    static bool isFullHouse(const ZQCardList& cards);
    static bool isFlush(const ZQCardList& cards);
    static bool isStraight(const ZQCardList& cards);
    static bool isTwoPair(const ZQCardList& cards);
    static bool isSameCards(const ZQCardList& cards, int count);
    static std::string getTypeOfCards(const ZQCardList& cards);
    static int getTypeOrder(const std::string& type);

    static ZQCard* getBiggestCardInGroupOfSameCardValueFromCards(const ZQCardList& cards, int count);
    static ZQCard* getBiggestCardInTypeForCards(const ZQCardList& cards, const std::string& type);
    static int getCompareBetweenCards(ZQCardList first, ZQCardList second);

    static float getMultiplierOfCardsFromType(const std::string& type, const std::string& part);
    static float getMultiplierOfCards(const ZQCardList& cards, const std::string& part);
    static float getMultiplierBetweenCards(ZQCardList first, ZQCardList second, const std::string& part);
    static ZQCardList getBiggestGroupInGroup(const ZQMauBinhGroupList& groups, const std::string& part);
    static bool isValid(const ZQMauBinhCardsData& cardsData);

    static std::string translateTypeOfCards(const std::string& type);
    static engine::Color4B getColorForTypeOfCards(const std::string& type, const std::string& part);
    static std::string translateWhiteWinType(const std::string& type);

    // A multiplier the server sends, held within what an int shows (the server's are small whole
    // numbers), so that it converts to a float and to whole chi without going out of range.
    static float boundedMultiplier(double multiplier);
    // The whole part of a multiplier, held as boundedMultiplier holds it; 0 for a NaN.
    static int wholeChi(float multiplier);

    // Automatic arrangement.
    static ZQMauBinhGroupList getAllSubsetWithLength(const ZQCardList& cards, int size);
    static ZQMauBinhCalculateResult* putBiggestGroupToCorrectPartBigToSmall(ZQMauBinhCalculateResult* result);
    static ZQMauBinhCardsData calculateCardsDataBigToSmall(const ZQCardList& cards);
    static ZQMauBinhCardsData calculateCardsDataOrder(ZQCardList cards);

private:
    ZQMauBinhLogic() = default;
};

// The order of ZQMauBinhLogic::sort: true when the first card ranks lower.
bool sortByMauBinhValue(const ZQCard* first, const ZQCard* second);
