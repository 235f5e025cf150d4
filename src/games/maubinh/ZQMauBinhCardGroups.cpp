/*
 * Builds the lists of groups once, in the constructor, and keeps them for the getters. The cards
 * are sorted first, then a ZQMauBinhHand over them visits the groups of each kind and collect
 * turns every visited group into a card list. The public get…Groups() methods that build a list
 * make a fresh hand from cards_ at each call, while the plain getters return what the constructor
 * stored.
 */
#include "games/maubinh/ZQMauBinhCardGroups.h"

#include "games/maubinh/ZQMauBinhHand.h"

namespace {

// The groups that `visitKind` visits on the whole hand, as card lists.
template <typename VisitKind>
ZQMauBinhGroupList collect(const ZQMauBinhHand& hand, VisitKind&& visitKind) {
    ZQMauBinhGroupList groups;
    // The visit starts from the full hand and nothing is taken out between groups, so a card used
    // in one group stays available for the next.
    visitKind(hand.all(), [&](const ZQMauBinhHand::Group& group) { groups.push_back(hand.cardsOf(group)); });
    return groups;
}

}  // namespace

ZQMauBinhCardGroups* ZQMauBinhCardGroups::create(ZQCardList cards) {
    auto* groups = new ZQMauBinhCardGroups(std::move(cards));
    groups->autorelease();
    return groups;
}

ZQMauBinhCardGroups::ZQMauBinhCardGroups(ZQCardList cards)
    : cards_(ZQMauBinhLogic::sort(std::move(cards))) {
    // The hand's positions refer to the sorted order, so it is built from cards_ and not from the
    // parameter, which has been moved from.
    const ZQMauBinhHand hand(cards_);
    const auto sameValue = [&](std::size_t count) {
        return collect(hand, [&](auto remaining, auto&& visit) { hand.forEachSameValue(remaining, count, visit); });
    };
    groupsOfSameValue_ = getGroupsOfSameValueCards(cards_);
    fourOfAKindGroups_ = sameValue(4);
    threeOfAKindGroups_ = sameValue(3);
    pairGroups_ = sameValue(2);
    flushGroups_ = getBiggestFlushGroups();
    straightGroups_ = getStraightGroups();
    fullHouseGroups_ = getFullHouseGroups();
    twoPairGroups_ = getTwoPairGroups();
    straightFlushGroups_ = getStraightFlushGroups();
    for (const ZQMauBinhGroupList* list : {&straightFlushGroups_, &fourOfAKindGroups_, &fullHouseGroups_,
                                           &flushGroups_, &straightGroups_, &threeOfAKindGroups_,
                                           &twoPairGroups_, &pairGroups_}) {
        // These pointers lead to this object's own members, so they are valid only as long as it
        // lives. The lists must be filled before this loop, which leaves out the empty ones for
        // good.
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
        // A value held three times passes for a count of 2 and gives three pairs. A negative count
        // becomes huge in the cast, so every value is skipped.
        if (entry.second.size() < static_cast<size_t>(count)) continue;
        ZQMauBinhGroupList subsets = ZQMauBinhLogic::getAllSubsetWithLength(entry.second, count);
        for (ZQCardList& subset : subsets) result.push_back(std::move(subset));
    }
    return result;
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getBiggestFlushGroups() const {
    const ZQMauBinhHand hand(cards_);
    return collect(hand, [&](auto remaining, auto&& visit) { hand.forEachFlush(remaining, visit); });
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getStraightGroups() const {
    const ZQMauBinhHand hand(cards_);
    return collect(hand, [&](auto remaining, auto&& visit) { hand.forEachStraight(remaining, visit); });
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getFullHouseGroups() const {
    const ZQMauBinhHand hand(cards_);
    // The 3 is the size of the group that the pair joins; getTwoPairGroups passes 2 to the same
    // visitor.
    return collect(hand, [&](auto remaining, auto&& visit) { hand.forEachWithAnotherPair(remaining, 3, visit); });
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getTwoPairGroups() const {
    const ZQMauBinhHand hand(cards_);
    return collect(hand, [&](auto remaining, auto&& visit) { hand.forEachWithAnotherPair(remaining, 2, visit); });
}

ZQMauBinhGroupList ZQMauBinhCardGroups::getStraightFlushGroups() const {
    const ZQMauBinhHand hand(cards_);
    return collect(hand, [&](auto remaining, auto&& visit) { hand.forEachStraightFlush(remaining, visit); });
}
