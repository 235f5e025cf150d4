#pragma once

#include "games/maubinh/ZQMauBinhRowFigures.h"
#include "kit/YWNode.h"
#include "net/ZQSocketClientRequestTypes.h"
#include "table/ZQCardSprite.h"

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

class YWLabel;
class ZQRectParticleRunView;

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// One player's Mậu Binh arrangement: three rows of face-up cards (the top row of three over the
// middle and bottom rows of five, each overlapping the one above by a third of a card), each row's
// hand type, and a banner for a white win or another whole-hand text. The results panel drives it
// step by step; the view keeps no timers of its own for that. The signed-in player's hand is shown in
// place with the row on show at full strength; another player's one row at a time in the middle.
class ZQMauBinhCardsDataView : public YWNode {
public:
    // `cardsByPart` is empty or holds "top", "middle" and "bottom".
    static ZQMauBinhCardsDataView* create(const engine::Size& size, int32_t playerId, bool isValid,
                                          const ZQCardRows& cardsByPart);
    ~ZQMauBinhCardsDataView() override;
    // The figures in the caller's container leave with the view.
    void onExit() override;

    // The row's picture gets that opacity (0 to 255); nothing for another name or a row without cards.
    void setOpacityForPosition(const std::string& part, float opacity);
    // The side of the view on which the figures of the rows and the aces stand (the right by default).
    void setFiguresOnRight(bool onRight) { figuresOnRight_ = onRight; }
    // One row on show with its hand type (and a running border for a type that pays more than 1),
    // and what the player won or lost on it (ZQMauBinhRowFigures) beside the view, level with the row,
    // in the container (the view itself without one). Another player's row stands centred in the
    // view with the flag, else at its bottom.
    void displayResult(const std::string& part, float multiplier, int64_t change, bool isCentred,
                       engine::Node* container);
    // The aces of the three rows stand out at full strength over the dimmed rows; their figures stand
    // beside the view, level with its middle. The side flag is the caller's; the figures keep their side.
    void displayAcesResult(float aceMultiplier, int64_t aceChange, bool labelsOnRight, engine::Node* container);
    // The whole hand at full strength; the white-win banner with the flag.
    void displayFullResult(float multiplier, int64_t change, bool isWhiteWin, bool isCentred,
                           engine::Node* container);
    void displayWhiteWin(const engine::Value& type);
    void displayAdditionText(const std::string& text, const std::string& pictureFile);

    int32_t getPlayerId() const { return playerId_; }
    const std::string& getTypeText(const std::string& part) const;
    const engine::Color4B& getTypeColor(const std::string& part) const;
    YWNode* getRow(const std::string& part) const;
    // The sprite that shows a row's cards as one picture; null for a row without cards.
    engine::Sprite* getRowSnapshot(const std::string& part) const;
    YWLabel* getWhiteWinLbl() const { return whiteWinLbl_; }
    YWLabel* getTypeLbl() const { return typeLbl_; }
    // The figures on show; null between the steps that show them.
    ZQMauBinhRowFigures* getFigures() const { return figures_.get(); }
    ZQRectParticleRunView* getParticleRunView() const { return particleRunView_; }
    const engine::Vector<ZQCardSprite*>& getAceCardSprites() const { return aceCardSprites_; }
    // The card sprites that a row's picture is drawn from (not on the screen).
    const engine::Vector<ZQCardSprite*>& getCardSprites(const std::string& part) const;
    // Whether a row's picture waits for card faces that are still loading.
    bool isWaitingForCardFaces() const { return waitingForFaces_; }

private:
    struct Row {
        std::string part;
        YWNode* node = nullptr;
        engine::Vec2 position;
        engine::Vector<ZQCardSprite*> cards;
        // The cards laid out for the picture; kept so that the picture can be drawn again.
        engine::Node* scratch = nullptr;
        engine::RenderTexture* texture = nullptr;
        std::string typeText;
        engine::Color4B typeColor;
    };
    struct AceCopy {
        ZQCardSprite* sprite = nullptr;
        YWNode* row = nullptr;
        engine::Vec2 positionInRow;
    };

    bool initView(const engine::Size& size, int32_t playerId, bool isValid, const ZQCardRows& cardsByPart);
    void classifyRows(bool isValid, const ZQCardRows& cardsByPart);
    void buildRows(const ZQCardRows& cardsByPart);
    void fillRow(Row& row, const engine::Vector<ZQCard*>& cards);
    void buildWhiteWinLbl();
    void captureRows();
    void recaptureWhenFacesArrive(float dt);
    bool anyCardFaceLoading() const;

    bool isMine() const;
    Row* rowNamed(const std::string& part);
    const Row* rowNamed(const std::string& part) const;
    void bringToFront(engine::Node* node);
    void bringRowsToFront();
    void showAllRowsInPlace();
    void removeResultLabels();
    void removeFigures();
    void stopParticleRunView();
    void putAcesBack();
    void placeBannerOnBottomRow(engine::Node* row);
    void showFigures(float multiplier, int64_t change, engine::Node* container, engine::Node* beside);
    static float lengthOfCards(int count, float cardWidth);

    std::vector<Row> rows_;
    engine::Vector<ZQCardSprite*> aceCardSprites_;
    std::vector<AceCopy> aceCopies_;
    bool acesLifted_ = false;
    bool waitingForFaces_ = false;
    YWLabel* whiteWinLbl_ = nullptr;
    ZQRectParticleRunView* particleRunView_ = nullptr;
    YWLabel* typeLbl_ = nullptr;
    // A child of the caller's container while shown.
    engine::RefPtr<ZQMauBinhRowFigures> figures_;
    bool figuresOnRight_ = true;
    engine::Size cardSize_;
    int32_t playerId_ = 0;
};
