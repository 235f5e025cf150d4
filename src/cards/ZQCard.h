#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

// A playing card named by its card string: the suit letter ("s", "c", "d", "h"), one blank and the
// value ("3" … "10", "j", "q", "k", "a", "2"). The 52 deck cards and the blank card are shared
// objects held by ZQCardManager for the whole process, so two lists naming the same card hold the
// same object and its face-up and chosen flags are seen by every holder.
class ZQCard : public engine::Ref {
public:
    // The shared card of that string, or null when the string names no card. Makes no object.
    static ZQCard* create(const std::string& cardString);
    // A new card of its own (autoreleased), blank until its card string is set.
    static ZQCard* create();

    ~ZQCard() override;

    // The suits and values in the deck's order: "s", "c", "d", "h"; "3" … "10", "j", "q", "k", "a", "2".
    static const std::vector<std::string>& deckSuits();
    static const std::vector<std::string>& deckValues();
    // The place of a text in that order, or -1.
    static int suitIndexOf(const std::string& suit);
    static int valueIndexOf(const std::string& value);

    virtual const std::string& getSuit() const { return suit_; }
    virtual void setSuit(const std::string& suit);
    virtual const std::string& getValue() const { return value_; }
    virtual void setValue(const std::string& value);
    // The places of the suit and the value set last in the deck's order, or -1: what the rule code
    // reads on its hot paths instead of the texts.
    int getSuitIndex() const { return suitIndex_; }
    int getValueIndex() const { return valueIndex_; }
    virtual bool getIsUp() const { return isUp_; }
    virtual void setIsUp(bool isUp) { isUp_ = isUp; }
    virtual bool getIsChosen() const { return isChosen_; }
    virtual void setIsChosen(bool isChosen) { isChosen_ = isChosen; }
    virtual void dropReference() { release(); }

    const std::string& getCardString() const { return cardString_; }
    // Stores the string and splits it at the blank into suit and value. A string that is not
    // exactly "<suit> <value>" leaves both empty: neither half means anything alone.
    void setCardString(const std::string& cardString);

    bool isEqual(const ZQCard* other) const;
    std::string getTranslatedSuit() const;
    std::string getTranslatedValue() const;

protected:
    friend class ZQCardManager;
    ZQCard() = default;

private:
    std::string suit_;
    std::string value_;
    int8_t suitIndex_ = -1;
    int8_t valueIndex_ = -1;
    bool isUp_ = false;
    bool isChosen_ = false;
    std::string cardString_;
};

// A list of cards as the rule code and the models pass it around. The list does not retain: the
// shared cards live as long as the card manager, and a holder of its own cards keeps them alive.
using ZQCardList = std::vector<ZQCard*>;
