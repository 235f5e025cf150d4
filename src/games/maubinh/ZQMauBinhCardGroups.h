#pragma once

#include "engine/base/Ref.h"
#include "games/maubinh/ZQMauBinhLogic.h"

#include <map>
#include <string>
#include <vector>

// Every group that a set of cards can form, by kind, as lists (ZQMauBinhHand visits the same groups
// in the same order without making them). The order of the groups inside each list decides which
// cards the automatic arrangement takes, since the strongest-group choice keeps the earliest of
// equally strong groups.
class ZQMauBinhCardGroups : public engine::Ref {
public:
    using ValueMap = std::map<std::string, ZQCardList>;

    static ZQMauBinhCardGroups* create(ZQCardList cards);
    // For groups that live only in one scope; create() for groups that are handed around.
    explicit ZQMauBinhCardGroups(ZQCardList cards);

    // Value string to its cards, in list order; keys in byte order ("10", "2", … "9", "a", "j", "k", "q").
    static ValueMap getGroupsOfSameValueCards(const ZQCardList& cards);
    // For each value (map order) with at least `count` cards, all its subsets of that size.
    static ZQMauBinhGroupList getGroupsOfSameCardsWithSpecificLength(const ValueMap& groups, int count);

    ZQMauBinhGroupList getBiggestFlushGroups() const;
    ZQMauBinhGroupList getStraightGroups() const;
    ZQMauBinhGroupList getFullHouseGroups() const;
    ZQMauBinhGroupList getTwoPairGroups() const;
    ZQMauBinhGroupList getStraightFlushGroups() const;

    const ZQCardList& getCards() const { return cards_; }
    const ValueMap& getGroupsOfSameValue() const { return groupsOfSameValue_; }
    const ZQMauBinhGroupList& getFourOfAKindGroups() const { return fourOfAKindGroups_; }
    const ZQMauBinhGroupList& getFullHouseGroupList() const { return fullHouseGroups_; }
    const ZQMauBinhGroupList& getThreeOfAKindGroups() const { return threeOfAKindGroups_; }
    const ZQMauBinhGroupList& getPairGroups() const { return pairGroups_; }
    const ZQMauBinhGroupList& getTwoPairGroupList() const { return twoPairGroups_; }
    const ZQMauBinhGroupList& getFlushGroups() const { return flushGroups_; }
    const ZQMauBinhGroupList& getStraightGroupList() const { return straightGroups_; }
    const ZQMauBinhGroupList& getStraightFlushGroupList() const { return straightFlushGroups_; }
    // The non-empty lists, strongest kind first: straight flushes, fours, full houses, flushes,
    // straights, threes, two pairs, pairs.
    const std::vector<const ZQMauBinhGroupList*>& getAllGroups() const { return allGroups_; }

private:
    ZQCardList cards_;
    ValueMap groupsOfSameValue_;
    ZQMauBinhGroupList fourOfAKindGroups_;
    ZQMauBinhGroupList fullHouseGroups_;
    ZQMauBinhGroupList threeOfAKindGroups_;
    ZQMauBinhGroupList pairGroups_;
    ZQMauBinhGroupList twoPairGroups_;
    ZQMauBinhGroupList flushGroups_;
    ZQMauBinhGroupList straightGroups_;
    ZQMauBinhGroupList straightFlushGroups_;
    std::vector<const ZQMauBinhGroupList*> allGroups_;
};
