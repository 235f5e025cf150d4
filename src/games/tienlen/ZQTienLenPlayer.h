#pragma once

#include "games/common/ZQCardRoundRecord.h"

#include "cards/ZQCard.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

class YWLabel;
class ZQHandCardsView;
class ZQTienLenGame;

// One player's part in a Tiến Lên game: the hand (or the result cards), the selected cards, the
// money figures, the turn time, the skip state and the result. It is also the data source of the
// player's card seat, and adds the "Bỏ Lượt" badge to the seat of a player who skipped.
class ZQTienLenPlayer : public ZQCardRoundRecord {
public:
    static ZQTienLenPlayer* create(ZQTienLenGame* game);
    ~ZQTienLenPlayer() override;

    // Card seat data source.
    engine::Vector<ZQCard*>* getCards() override { return &cards_; }
    int getNumberOfCards() override { return static_cast<int>(cards_.size()); }
    engine::Vector<ZQCard*>* getSelectedCards() override { return &selectedCards_; }
    std::map<int, bool>* getUpCardsIndex() override { return &upCardsIndex_; }
    int getRank() const override { return rank_; }
    bool getWillUseRank() const override { return willUseRank_; }
    void updateView(ZQPlayerCardsView* seat) override;
    void displayResult(ZQPlayerCardsView* seat) override;
    void cleanupViewAfterGame(ZQPlayerCardsView* seat) override;

    virtual const engine::Value& getLoseType() const { return loseType_; }
    virtual void setLoseType(const engine::Value& loseType) { loseType_ = loseType; }
    virtual const engine::Value& getWinType() const { return winType_; }
    virtual void setWinType(const engine::Value& winType) { winType_ = winType; }
    virtual const engine::Value& getInstantWinType() const { return instantWinType_; }
    virtual void setInstantWinType(const engine::Value& instantWinType) { instantWinType_ = instantWinType; }
    virtual void setRank(int rank) { rank_ = rank; }
    virtual bool getHasSkipThisTurn() const { return hasSkipThisTurn_; }
    virtual void setHasSkipThisTurn(bool hasSkip) { hasSkipThisTurn_ = hasSkip; }
    virtual void setWillUseRank(bool willUseRank) { willUseRank_ = willUseRank; }
    virtual bool getHasAlreadyPlayedSoundForResult() const { return hasAlreadyPlayedSoundForResult_; }
    virtual void setHasAlreadyPlayedSoundForResult(bool played) { hasAlreadyPlayedSoundForResult_ = played; }

    // One item of the session's "players_data".
    void updateWithData(const nlohmann::json& item);
    // One item of the session's "results".
    void updateWithResult(const nlohmann::json& item);
    // The result line the table shows for a finished game.
    std::string winLoseMatchReason() const;
    // The selection retains its cards.
    void setSelectedCards(const engine::Vector<ZQCard*>& cards);
    void resetGameData();

    // A new hand for the result cards on the seat, in place of its own hand (the one made before
    // goes): at the hand's place, aligned to the seat's outer edge on the left, top and right seats.
    ZQHandCardsView* getResultCardsView(ZQPlayerCardsView* seat);
    void removeResultCardsView();
    ZQHandCardsView* getCurrentResultCardsView() const { return resultCardsView_; }

    YWLabel* getSkipLabel() const { return skipLabel_; }

private:
    ZQTienLenPlayer() : ZQCardRoundRecord(engine::Value()) {}
    bool init(ZQTienLenGame* game);

    void applyResultCards(const nlohmann::json& item);
    void applyResultMoney(const nlohmann::json& item);
    void logRankOnce();
    std::string rankWord() const;
    void removeSkipLabel();

    engine::Value loseType_{""};
    engine::Value winType_{""};
    engine::Value instantWinType_{""};
    int rank_ = 0;
    bool hasSkipThisTurn_ = false;
    bool willUseRank_ = false;
    bool hasAlreadyPlayedSoundForResult_ = false;
    ZQTienLenGame* game_ = nullptr;
    engine::Vector<ZQCard*> cards_;
    engine::Vector<ZQCard*> selectedCards_;
    std::map<int, bool> upCardsIndex_;
    YWLabel* skipLabel_ = nullptr;
    ZQHandCardsView* resultCardsView_ = nullptr;
};
