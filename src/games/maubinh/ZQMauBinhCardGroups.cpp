#include "games/maubinh/ZQMauBinhCardGroups.h"

#include <algorithm>

namespace {

constexpr size_t kStraightLength = 5;
constexpr size_t kFlushLength = 5;

// The values of a straight that a card of this value begins, or none when it would run past the
// ace (the ace begins A-2-3-4-5 only): the chain of nextValue from the card's value.
std::vector<const std::string*> straightValuesFrom(const std::string& value) {
    const auto& values = ZQMauBinhLogic::valuesInOrder();
    const int rank = static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
    const int ace = static_cast<int>(values.size()) - 1;
    std::vector<const std::string*> straight;
    if (rank == ace) {
        straight.push_back(&values[static_cast<size_t>(ace)]);
        for (size_t r = 0; r + 1 < kStraightLength; ++r) straight.push_back(&values[r]);
    } else if (rank + static_cast<int>(kStraightLength) - 1 <= ace) {
        for (size_t i = 0; i < kStraightLength; ++i) straight.push_back(&values[static_cast<size_t>(rank) + i]);
    }
    return straight;
}

}  // namespace

ZQMauBinhCardGroups* ZQMauBinhCardGroups::create(ZQCardList cards) {
    auto* groups = new ZQMauBinhCardGroups(std::move(cards));
    groups->autorelease();
    return groups;
}

ZQMauBinhCardGroups::ZQMauBinhCardGroups(ZQCardList cards)
    : cards_(ZQMauBinhLogic::sort(std::move(cards))) {
    groupsOfSameValue_ = getGroupsOfSameValueCards(cards_);
    fourOfAKindGroups_ = getGroupsOfSameCardsWithSpecificLength(groupsOfSameValue_, 4);
    threeOfAKindGroups_ = getGroupsOfSameCardsWithSpecificLength(groupsOfSameValue_, 3);
    pairGroups_ = getGroupsOfSameCardsWithSpecificLength(groupsOfSameValue_, 2);
    flushGroups_ = getBiggestFlushGroups();
    straightGroups_ = getStraightGroups();
    fullHouseGroups_ = getFullHouseGroups();
    twoPairGroups_ = getTwoPairGroups();
    straightFlushGroups_ = getStraightFlushGroups();
    for (const ZQMauBinhGroupList* list : {&straightFlushGroups_, &fourOfAKindGroups_, &fullHouseGroups_,
                                           &flushGroups_, &straightGroups_, &threeOfAKindGroups_,
                                           &twoPairGroups_, &pairGroups_}) {
        if (!list->empty()) allGroups_.push_back(list);
    }
}

ZQMauBinhCardGroups::ValueMap ZQMauBinhCardGroups::getGroupsOfSameValueCards(const ZQCardList& cards) {
    ValueMap groups;
    for (ZQCard* card : cards) groups[card->getValue()].push_back(card);
    return groups;
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getGroupsOfSameCardsWithSpecificLength(const ValueMap& groups, int count) {
    ZQMauBinhGroupList result;
    for (const auto& entry : groups) {
        if (entry.second.size() < static_cast<size_t>(count)) continue;
        ZQMauBinhGroupList subsets = ZQMauBinhLogic::getAllSubsetWithLength(entry.second, count);
        for (ZQCardList& subset : subsets) result.push_back(std::move(subset));
    }
    return result;
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getBiggestFlushGroups() const {
    std::map<std::string, ZQCardList> bySuit;
    for (ZQCard* card : cards_) bySuit[card->getSuit()].push_back(card);
    ZQMauBinhGroupList result;
    for (const auto& entry : bySuit) {
        const ZQCardList& suited = entry.second;
        if (suited.size() < kFlushLength) continue;
        result.emplace_back(suited.end() - kFlushLength, suited.end());
    }
    return result;
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getStraightGroups() const {
    ZQMauBinhGroupList result;
    for (ZQCard* start : cards_) {
        const std::vector<const std::string*> values = straightValuesFrom(start->getValue());
        if (values.empty()) continue;
        ZQCardList base{start};
        for (size_t position = 1; position < kStraightLength; ++position) {
            const auto it = groupsOfSameValue_.find(*values[position]);
            if (it == groupsOfSameValue_.end()) break;
            base.push_back(it->second.front());
        }
        if (base.size() != kStraightLength) continue;

        ZQMauBinhGroupList running{base};
        for (size_t position = 1; position < kStraightLength; ++position) {
            const ZQCardList& choices = groupsOfSameValue_.at(*values[position]);
            const size_t snapshot = running.size();
            for (size_t i = 0; i < snapshot; ++i) {
                for (ZQCard* choice : choices) {
                    if (choice == running[i][position]) continue;
                    ZQCardList variant = running[i];
                    variant[position] = choice;
                    running.push_back(std::move(variant));
                }
            }
        }
        for (ZQCardList& straight : running) result.push_back(std::move(straight));
    }
    return result;
}

ZQMauBinhGroupList ZQMauBinhCardGroups::groupsWithAnotherPair(const ZQMauBinhGroupList& heads) const {
    // The pairs that the cards left beside a head can form, of another value than the head's, are
    // exactly the pairs of the whole hand of those values, in the same order: the head holds cards
    // of its own value only. So they are taken from pairGroups rather than rebuilt per head.
    ZQMauBinhGroupList result;
    for (const ZQCardList& head : heads) {
        const std::string& headValue = head.front()->getValue();
        for (const ZQCardList& pair : pairGroups_) {
            if (pair.front()->getValue() == headValue) continue;
            ZQCardList group;
            group.reserve(head.size() + pair.size());
            group.insert(group.end(), head.begin(), head.end());
            group.insert(group.end(), pair.begin(), pair.end());
            result.push_back(std::move(group));
        }
    }
    return result;
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getFullHouseGroups() const { return groupsWithAnotherPair(threeOfAKindGroups_); }

ZQMauBinhGroupList ZQMauBinhCardGroups::getTwoPairGroups() const { return groupsWithAnotherPair(pairGroups_); }

ZQMauBinhGroupList ZQMauBinhCardGroups::getStraightFlushGroups() const {
    ZQMauBinhGroupList result;
    for (const ZQCardList& straight : straightGroups_) {
        bool oneSuit = true;
        for (const ZQCard* card : straight) oneSuit = oneSuit && card->getSuit() == straight.front()->getSuit();
        if (oneSuit) result.push_back(straight);
    }
    return result;
}
