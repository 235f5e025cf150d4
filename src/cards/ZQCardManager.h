#pragma once

#include "cards/ZQCard.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

// Holds the 52 shared deck cards (suits s, c, d, h; within a suit the values 3 … 10, j, q, k, a, 2,
// so the card of suit i and value j sits at 13 × i + j) followed by the blank card.
class ZQCardManager : public engine::Ref {
public:
    static ZQCardManager* getInstance();
    static void destroyInstance();

    ZQCard* getCard(const std::string& cardString) const;
    ZQCard* getBlankCard() const { return getCard(""); }
    const std::vector<ZQCard*>& getCards() const { return cards_; }

    ~ZQCardManager() override;

private:
    ZQCardManager() = default;
    void initInstance();

    std::vector<ZQCard*> cards_;
};
