#pragma once

#include "cards/ZQCard.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

// The point rules of Xì Dách, used only to label hands: the server judges and pays.
class ZQXiDachLogic : public engine::Ref {
public:
    // "10", "j", "q", "k".
    static const std::vector<std::string>& cardsValueScore10();

    // 2 for two aces, 1 for an ace with a ten-valued card (first two cards only), 0 otherwise.
    static int getFirstStageScore(ZQCardList cards);
    // The points of the whole hand, aces counted the way that suits it best.
    static int getSecondStageScore(ZQCardList cards);
    // n, n + 9 and n + 10 for one to four aces; empty otherwise.
    static std::vector<int> posibleCombinationOfAceScore(int aces);
    static bool isContainValue(const std::vector<std::string>& values, const std::string& value);

private:
    ZQXiDachLogic() = default;
};

std::vector<std::string> createCardsValueScore10();
