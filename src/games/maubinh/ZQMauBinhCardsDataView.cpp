/*
 * Shows one player's three card rows as pictures and stages the results of a round on them.
 * Building happens once: each row gets its hand type, its cards are laid out in a node off the
 * screen, and that node is drawn into a texture, so a single opacity dims a whole row. The display
 * methods then share those row nodes, the banner, the type label, the border and the figures.
 * displayResult may move or hide rows and displayAcesResult lifts aces out of them;
 * displayFullResult and displayWhiteWin undo both from positions saved while building.
 */
#include "games/maubinh/ZQMauBinhCardsDataView.h"

#include "cards/ZQCard.h"
#include "games/maubinh/ZQMauBinhLogic.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "table/ZQCardSprite.h"
#include "table/ZQRectParticleRunView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kBoldFont = "fonts/MyriadPro-BoldCond.otf";
constexpr const char* kBannerPicture = "icon/yellow_semi_bg.png";
constexpr const char* kRecaptureKey = "mau_binh_rows_recapture";
constexpr uint8_t kDimmed = 125;

const engine::Color4B& white() {
    static const engine::Color4B colour(255, 255, 255, 255);
    return colour;
}

// Cards and the banner follow the screen's width; on a wide screen the rows reach below their view.
float x(float value) { return ZQViewUtils::sizeForXSize(value); }

// The list is a new one, so sorting it for the hand type leaves the order of the cards on the
// screen alone.
ZQCardList listOf(const engine::Vector<ZQCard*>& cards) { return ZQCardList(cards.begin(), cards.end()); }

const engine::Vector<ZQCard*>& cardsOfPart(const ZQCardRows& cardsByPart, const std::string& part) {
    static const engine::Vector<ZQCard*> none;
    auto found = cardsByPart.find(part);
    return found == cardsByPart.end() ? none : found->second;
}

}  // namespace

ZQMauBinhCardsDataView* ZQMauBinhCardsDataView::create(const engine::Size& size, int32_t playerId, bool isValid,
                                                       const ZQCardRows& cardsByPart) {
    return engine::createWith<ZQMauBinhCardsDataView>(
        [&](ZQMauBinhCardsDataView* view) { return view->initView(size, playerId, isValid, cardsByPart); });
}

ZQMauBinhCardsDataView::~ZQMauBinhCardsDataView() {
    // fillRow retains the scratch node by hand because it never gets a parent; this is the
    // matching release. Rows that were not filled hold null.
    for (Row& row : rows_) {
        if (row.scratch) row.scratch->release();
    }
}

void ZQMauBinhCardsDataView::onExit() {
    YWNode::onExit();
    removeFigures();
}

bool ZQMauBinhCardsDataView::initView(const engine::Size& size, int32_t playerId, bool isValid,
                                      const ZQCardRows& cardsByPart) {
    if (!YWNode::init()) return false;
    playerId_ = playerId;
    setContentSize(size);
    cardSize_ = engine::Size(x(70), x(94));
    // The rows are sized here once and not again: methods hold Row pointers and return references
    // to row members, which a later resize could leave dangling. The banner needs the bottom row's
    // node, so it is built after the rows.
    rows_.resize(3);
    rows_[0].part = ZQMauBinhLogic::TopPart;
    rows_[1].part = ZQMauBinhLogic::MiddlePart;
    rows_[2].part = ZQMauBinhLogic::BottomPart;
    classifyRows(isValid, cardsByPart);
    buildRows(cardsByPart);
    buildWhiteWinLbl();
    return whiteWinLbl_ != nullptr;
}

// Neighbouring cards overlap by half a width, so each adds one half and the last adds another: at
// a width of 70, three cards take 35 * 4 = 140 and five take 35 * 6 = 210.
float ZQMauBinhCardsDataView::lengthOfCards(int count, float cardWidth) { return cardWidth / 2 * (count + 1); }

void ZQMauBinhCardsDataView::classifyRows(bool isValid, const ZQCardRows& cardsByPart) {
    for (Row& row : rows_) {
        // These defaults stay for rows that are not classified below: every row of an invalid
        // arrangement, and in a valid one a row with too few or too many cards, such as four in
        // the middle.
        row.typeText = isValid ? "TRỐNG" : "BINH LỦNG";
        row.typeColor = white();
        if (!isValid || cardsByPart.empty()) continue;
        const engine::Vector<ZQCard*>& cards = cardsOfPart(cardsByPart, row.part);
        const size_t capacity = row.part == ZQMauBinhLogic::TopPart ? 3 : 5;
        if (cards.size() != capacity) continue;
        // The hand types are named for rows ordered lowest first; the rows may come in any order.
        const std::string type = ZQMauBinhLogic::getTypeOfCards(ZQMauBinhLogic::sort(listOf(cards)));
        row.typeText = ZQMauBinhLogic::translateTypeOfCards(type);
        row.typeColor = ZQMauBinhLogic::getColorForTypeOfCards(type, row.part);
    }
}

void ZQMauBinhCardsDataView::buildRows(const ZQCardRows& cardsByPart) {
    YWNode* above = nullptr;
    for (Row& row : rows_) {
        row.node = YWNode::create();
        row.node->setCascadeOpacityEnabled(true);
        const int count = row.part == ZQMauBinhLogic::TopPart ? 3 : 5;
        row.node->setContentSize(engine::Size(lengthOfCards(count, cardSize_.width), cardSize_.height));
        ZQUtils::setX(row.node, 0);
        if (above) {
            // The negative gap pulls the row up over the one above: at a card height of 94 the
            // overlap is about 31, so each further row adds about 63 to the height.
            ZQUtils::setNodeUnderNode(above, row.node, -cardSize_.height / 3);
        } else {
            ZQUtils::setPaddingTop(this, row.node, 0);
        }
        addChild(row.node);
        row.position = row.node->getPosition();
        above = row.node;
        if (!cardsByPart.empty()) fillRow(row, cardsOfPart(cardsByPart, row.part));
    }
    captureRows();
}

void ZQMauBinhCardsDataView::fillRow(Row& row, const engine::Vector<ZQCard*>& cards) {
    // Kept off the screen with no parent, so the retain is what holds it for later captures. It
    // has the row's size, so a position in it means the same place in the row.
    row.scratch = engine::Node::create();
    row.scratch->retain();
    row.scratch->setContentSize(row.node->getContentSize());
    int i = 0;
    for (ZQCard* card : cards) {
        ZQCardSprite* sprite = ZQCardSprite::create(cardSize_);
        if (!sprite) continue;
        row.cards.pushBack(sprite);
        sprite->setCard(card);
        sprite->setIsUp(true);
        ZQUtils::setPosition(sprite, i * cardSize_.width / 2, 0);
        ZQUtils::setVCenter(row.scratch, sprite);
        row.scratch->addChild(sprite);
        // The row's picture is one flat sprite and cannot show a single card at another strength,
        // so each ace also gets a hidden copy in the real row. Its row and position are noted for
        // lifting it and putting it back.
        if (card && card->getValue() == "a") {
            ZQCardSprite* ace = sprite->clone();
            if (ace) {
                ace->setVisible(false);
                row.node->addChild(ace);
                aceCardSprites_.pushBack(ace);
                aceCopies_.push_back({ace, row.node, ace->getPosition()});
            }
        }
        ++i;
    }
    const engine::Size size = row.node->getContentSize();
    row.texture = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!row.texture) return;
    row.texture->setPosition(engine::Vec2::ZERO);
    row.node->addChild(row.texture);
}

engine::Sprite* ZQMauBinhCardsDataView::getRowSnapshot(const std::string& part) const {
    const Row* row = rowNamed(part);
    return row && row->texture ? row->texture->getSprite() : nullptr;
}

void ZQMauBinhCardsDataView::captureRows() {
    for (Row& row : rows_) {
        if (row.texture && row.scratch) row.texture->capture(row.scratch);
    }
    // A picture drawn while a card face is still on its way would keep the placeholder for good.
    const bool loading = anyCardFaceLoading();
    // waitingForFaces_ tells whether the timer is running, so repeated calls start it only once.
    // When the last face has arrived, the timer's own call lands here after the redraw and stops
    // it.
    if (loading && !waitingForFaces_) {
        schedule([this](float dt) { recaptureWhenFacesArrive(dt); }, 0.1f, kRecaptureKey);
    } else if (!loading && waitingForFaces_) {
        unschedule(kRecaptureKey);
    }
    waitingForFaces_ = loading;
}

void ZQMauBinhCardsDataView::recaptureWhenFacesArrive(float) {
    if (!anyCardFaceLoading()) captureRows();
}

bool ZQMauBinhCardsDataView::anyCardFaceLoading() const {
    for (const Row& row : rows_) {
        for (ZQCardSprite* sprite : row.cards) {
            if (sprite->getPicture() && sprite->getPicture()->isImageLoading()) return true;
        }
    }
    return false;
}

void ZQMauBinhCardsDataView::buildWhiteWinLbl() {
    whiteWinLbl_ = YWLabel::createWithTTF("THẮNG TRẮNG", kBoldFont, ZQViewUtils::fontSizeForSize(30));
    if (!whiteWinLbl_) return;
    whiteWinLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    whiteWinLbl_->setContentSize(engine::Size(x(283), x(63)));
    whiteWinLbl_->setBackgroundImage(kBannerPicture);
    whiteWinLbl_->setCenterAlignment();
    whiteWinLbl_->setVisible(false);
    addChild(whiteWinLbl_);
    Row* bottom = rowNamed(ZQMauBinhLogic::BottomPart);
    ZQUtils::setHCenterSameWithNode(bottom->node, whiteWinLbl_);
    placeBannerOnBottomRow(bottom->node);
}

// --- Lookups ---

bool ZQMauBinhCardsDataView::isMine() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me && me->getIdObject() == playerId_;
}

ZQMauBinhCardsDataView::Row* ZQMauBinhCardsDataView::rowNamed(const std::string& part) {
    // An unknown part gives null. The getters and displayResult check for that, while calls with a
    // fixed part rely on initView having made all three rows.
    for (Row& row : rows_) {
        if (row.part == part) return &row;
    }
    return nullptr;
}

const ZQMauBinhCardsDataView::Row* ZQMauBinhCardsDataView::rowNamed(const std::string& part) const {
    for (const Row& row : rows_) {
        if (row.part == part) return &row;
    }
    return nullptr;
}

const std::string& ZQMauBinhCardsDataView::getTypeText(const std::string& part) const {
    static const std::string none;
    const Row* row = rowNamed(part);
    return row ? row->typeText : none;
}

const engine::Color4B& ZQMauBinhCardsDataView::getTypeColor(const std::string& part) const {
    const Row* row = rowNamed(part);
    return row ? row->typeColor : white();
}

YWNode* ZQMauBinhCardsDataView::getRow(const std::string& part) const {
    const Row* row = rowNamed(part);
    return row ? row->node : nullptr;
}

const engine::Vector<ZQCardSprite*>& ZQMauBinhCardsDataView::getCardSprites(const std::string& part) const {
    static const engine::Vector<ZQCardSprite*> none;
    const Row* row = rowNamed(part);
    return row ? row->cards : none;
}

// --- Display steps ---

void ZQMauBinhCardsDataView::setOpacityForPosition(const std::string& part, float opacity) {
    // Only the row's picture changes, so a lifted ace copy keeps its own opacity. The clamp comes
    // before the cast because converting a float that does not fit uint8_t is undefined: 300
    // becomes 255 and -5 becomes 0.
    engine::Sprite* snapshot = getRowSnapshot(part);
    if (snapshot) snapshot->setOpacity(static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, opacity))));
}

void ZQMauBinhCardsDataView::bringToFront(engine::Node* node) {
    if (!node) return;
    // Removing the node could drop its last reference, so it is held until it has a parent again.
    // Adding it anew puts it after its siblings.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    addChild(node);
}

void ZQMauBinhCardsDataView::bringRowsToFront() {
    // Going from top to bottom keeps each lower row drawn over the one above it, as when they were
    // built.
    for (Row& row : rows_) bringToFront(row.node);
}

void ZQMauBinhCardsDataView::showAllRowsInPlace() {
    for (Row& row : rows_) {
        row.node->setVisible(true);
        row.node->setPosition(row.position);
    }
}

void ZQMauBinhCardsDataView::removeFigures() {
    // The figures may hang in the caller's container, so dropping the reference alone would leave
    // them on the screen.
    if (figures_) figures_->removeFromParent();
    figures_.reset();
}

void ZQMauBinhCardsDataView::removeResultLabels() {
    removeFigures();
    if (!typeLbl_) return;
    typeLbl_->removeFromParent();
    typeLbl_ = nullptr;
}

// Beside the view, their top level with the top of a row. The signed-in player's keep to the bottom
// row: level with the upper rows they would stand in the way of the right seat's.
void ZQMauBinhCardsDataView::showFigures(float multiplier, int64_t change, engine::Node* container,
                                         engine::Node* beside) {
    // The callers remove the old figures first, because this assignment replaces the reference
    // needed to take them down. The beside node must be a child of this view, since its top edge
    // is read in the view's coordinates.
    figures_ = ZQMauBinhRowFigures::create(multiplier, change);
    if (!figures_) return;
    figures_->setName("figures of " + std::to_string(playerId_));
    const float gap = ZQViewUtils::sizeForMinScale(6);
    // The local x hides the scaling function of the same name from here on. On the left the
    // figures' own width is subtracted too: with a gap of 6 and figures 80 wide, x is -86.
    const float x = figuresOnRight_ ? ZQUtils::getWidth(this) + gap : -gap - ZQUtils::getWidth(figures_.get());
    engine::Node* level = isMine() ? rowNamed(ZQMauBinhLogic::BottomPart)->node : beside;
    // Subtracting the height lines up the tops: a row whose top is at 200 and figures 40 high give
    // 160. The point then goes through world space, as the container can have another origin.
    const engine::Vec2 inView(x, ZQUtils::getMaxY(level) - ZQUtils::getHeight(figures_.get()));
    engine::Node* parent = container ? container : this;
    figures_->setPosition(parent->convertToNodeSpace(convertToWorldSpace(inView)));
    parent->addChild(figures_.get());
}

void ZQMauBinhCardsDataView::stopParticleRunView() {
    if (!particleRunView_) return;
    particleRunView_->stopAndHideAnimation();
    particleRunView_->removeFromParent();
    particleRunView_ = nullptr;
}

void ZQMauBinhCardsDataView::placeBannerOnBottomRow(engine::Node* row) {
    if (whiteWinLbl_ && row) ZQUtils::setYCenter(whiteWinLbl_, ZQUtils::getY(row));
}

void ZQMauBinhCardsDataView::displayResult(const std::string& part, float multiplier, int64_t change,
                                           bool isCentred, engine::Node* container) {
    Row* row = rowNamed(part);
    if (!row) return;
    const bool mine = isMine();
    if (mine) {
        // All three pictures are dimmed first and the chosen one is restored below, so the row of
        // the previous step fades too.
        for (Row& each : rows_) setOpacityForPosition(each.part, kDimmed);
        bringRowsToFront();
    } else {
        for (Row& each : rows_) each.node->setVisible(false);
    }
    removeResultLabels();
    typeLbl_ = YWLabel::createWithTTF("MẬU THẦU", kBoldFont, ZQViewUtils::fontSizeForSize(32));
    if (typeLbl_) {
        ZQUtils::enableLblShadow(typeLbl_);
        typeLbl_->setTextColor(row->typeColor);
        typeLbl_->setString(row->typeText);
    }
    if (mine) {
        bringToFront(row->node);
        setOpacityForPosition(part, 255);
        placeBannerOnBottomRow(rowNamed(ZQMauBinhLogic::BottomPart)->node);
    } else {
        row->node->setVisible(true);
        ZQUtils::setHCenter(this, row->node);
        if (isCentred) {
            ZQUtils::setVCenter(this, row->node);
        } else {
            ZQUtils::setY(row->node, 0);
        }
        placeBannerOnBottomRow(row->node);
    }
    bringToFront(whiteWinLbl_);
    stopParticleRunView();
    // White is the mark for no border. The border copies the row's position, so it must come after
    // the row has been centred or lowered.
    if (!(row->typeColor == white())) {
        particleRunView_ = ZQRectParticleRunView::create(row->node->getContentSize());
        if (particleRunView_) {
            particleRunView_->setPosition(row->node->getPosition());
            addChild(particleRunView_);
            particleRunView_->runAnimation();
        }
    }
    showFigures(multiplier, change, container, row->node);
    if (!typeLbl_) return;
    typeLbl_->sizeToFit();
    // The signed-in player's rows all stay in view, so the label goes above the top one even when
    // a lower row is on show, where it would cover the row above. Its x still follows the chosen
    // row.
    engine::Node* under = mine ? rowNamed(ZQMauBinhLogic::TopPart)->node : row->node;
    ZQUtils::setNodeAboveNode(under, typeLbl_, ZQViewUtils::sizeForYSize(2));
    ZQUtils::setX(typeLbl_, ZQUtils::getX(row->node));
    addChild(typeLbl_);
}

void ZQMauBinhCardsDataView::displayAcesResult(float aceMultiplier, int64_t aceChange, bool,
                                               engine::Node* container) {
    stopParticleRunView();
    if (whiteWinLbl_) whiteWinLbl_->setVisible(false);
    // The rows are raised and returned to their places before any ace is lifted: the copies must
    // land above them, and their points are translated from where the rows finally stand.
    for (Row& row : rows_) setOpacityForPosition(row.part, kDimmed);
    bringRowsToFront();
    showAllRowsInPlace();
    removeResultLabels();
    // Each ace copy is lifted once; a repeated step only keeps them shown.
    for (AceCopy& ace : aceCopies_) {
        ace.sprite->setVisible(true);
        // A lifted copy already has its place in the view. It only needs raising again, because
        // bringRowsToFront has just put the rows over it.
        if (acesLifted_) {
            bringToFront(ace.sprite);
            continue;
        }
        const engine::Vec2 inView = ZQUtils::translatePointToPointOfTarget(this, ace.row, ace.positionInRow);
        bringToFront(ace.sprite);
        ace.sprite->setPosition(inView);
    }
    acesLifted_ = !aceCopies_.empty();
    // Level with the middle row: the rows stand in place, the upper one under the table's header.
    showFigures(aceMultiplier, aceChange, container, rowNamed(ZQMauBinhLogic::MiddlePart)->node);
}

// The lifted aces go back into their rows, hidden, so that a later ace step can lift them again.
void ZQMauBinhCardsDataView::putAcesBack() {
    for (AceCopy& ace : aceCopies_) {
        // The reference keeps the copy alive between its two parents. A copy that was not lifted
        // is still in its row and is only hidden.
        engine::RefPtr<ZQCardSprite> keep(ace.sprite);
        ace.sprite->setVisible(false);
        if (ace.sprite->getParent() != ace.row) {
            ace.sprite->removeFromParentAndCleanup(false);
            ace.row->addChild(ace.sprite);
        }
        ace.sprite->setPosition(ace.positionInRow);
    }
    acesLifted_ = false;
}

void ZQMauBinhCardsDataView::displayFullResult(float, int64_t, bool isWhiteWin, bool, engine::Node*) {
    // The figures and the type label are cleared, not replaced, which is why the multiplier, the
    // change and the container go unused.
    stopParticleRunView();
    putAcesBack();
    removeResultLabels();
    for (Row& row : rows_) setOpacityForPosition(row.part, 255);
    if (isMine()) bringRowsToFront();
    showAllRowsInPlace();
    // Without the flag the banner's visibility stays as earlier steps left it. The text is not set
    // here either: it is the one the banner was last given, at first THẮNG TRẮNG.
    if (isWhiteWin && whiteWinLbl_) {
        whiteWinLbl_->setVisible(true);
        bringToFront(whiteWinLbl_);
    }
    // displayResult may have moved the banner to another player's row in the middle of the view,
    // so it returns with the rows.
    placeBannerOnBottomRow(rowNamed(ZQMauBinhLogic::BottomPart)->node);
}

void ZQMauBinhCardsDataView::displayWhiteWin(const engine::Value& type) {
    putAcesBack();
    removeResultLabels();
    if (isMine()) {
        for (Row& row : rows_) setOpacityForPosition(row.part, 255);
        bringRowsToFront();
    }
    showAllRowsInPlace();
    if (!whiteWinLbl_) return;
    const std::string name = type.getType() == engine::Value::Type::STRING ? type.asString() : std::string();
    whiteWinLbl_->setString(ZQMauBinhLogic::translateWhiteWinType(name));
    // Set again because displayAdditionText may have swapped in another picture.
    whiteWinLbl_->setBackgroundImage(kBannerPicture);
    whiteWinLbl_->setCenterAlignment();
    whiteWinLbl_->setVisible(true);
    bringToFront(whiteWinLbl_);
}

void ZQMauBinhCardsDataView::displayAdditionText(const std::string& text, const std::string& pictureFile) {
    // This is the same label as the white-win banner, so the later of the two calls decides its
    // text and picture. The rows, aces and figures are left as they are.
    if (!whiteWinLbl_) return;
    whiteWinLbl_->setString(text);
    whiteWinLbl_->setBackgroundImage(pictureFile);
    whiteWinLbl_->setCenterAlignment();
    whiteWinLbl_->setVisible(true);
    bringToFront(whiteWinLbl_);
}
