/*
 * Collects a rating and a text and sends them through the player manager. Initialization builds
 * the hearts, the drop-down row, the drop-down layer and the send button in that order, because
 * the button is placed under the row. A heart tap and a touched list row each set their own flag
 * and call updateSendBtn, which makes the button work once both are set. The reply reaches
 * sendFeedbackCallback, which leaves the panel open on an error and removes it on success.
 */
#include "social/ZQFeedbackView.h"

#include "social/ZQFeedbackCell.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQPlistData.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Ref.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/Sprite.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kHeartFile = "icon/heart_feedback_icon.png";
constexpr const char* kChosenHeartFile = "icon/selected_heart_feedback_icon.png";

// The picture's name goes on its sprite too, so that tools can tell a chosen heart when the package
// lacks the pictures.
void showHeart(ZQBtn* heart, const char* file) {
    heart->setBackgroundSpriteImage(file);
    if (heart->getBackground()) heart->getBackground()->setName(file);
}

}  // namespace

ZQFeedbackView* ZQFeedbackView::create(const engine::Size& size) {
    return engine::createWith<ZQFeedbackView>([&](ZQFeedbackView* view) { return view->initWithViewSize(size); });
}

ZQFeedbackView::~ZQFeedbackView() {
    // The table holds this view as its data source and may outlive it if something else retains
    // it, so the link is cut here. The pointer is null when initialization stopped before the
    // table was made.
    if (tableView_) tableView_->setDataSource(nullptr);
}

const std::vector<std::string>& ZQFeedbackView::texts() const { return ZQPlistData::getInstance()->getFeedbackTexts(); }

bool ZQFeedbackView::initWithViewSize(const engine::Size& size) {
    if (!initWithSize(size)) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQSocialLooks::label("ĐÁNH GIÁ TRẢI NGHIỆM CỦA BẠN", ZQSocialLooks::kBoldFont, 50);
    if (!title) return false;
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, v(18));
    content->addChild(title);
    // Only a preset for the row's label and the list's highlight: textChosen_ stays false, so the
    // player still has to touch a row, be it this same one. Without packaged texts the preset is
    // empty.
    if (!texts().empty()) chosenText_ = texts().front();
    return buildHearts() && buildDropDownRow() && buildDropDownLayer() && buildSendButton();
}

bool ZQFeedbackView::buildHearts() {
    for (int i = 0; i < kHearts; ++i) {
        ZQBtn* heart = ZQBtn::createWithSprite(engine::Size(h(101), h(95)), "", kHeartFile);
        if (!heart) return false;
        heart->setName("heart" + std::to_string(i + 1));
        showHeart(heart, kHeartFile);
        // The left edges are 229, 373, 517, 661 and 805 in design units, which leaves 43 between
        // hearts that are 101 wide.
        ZQUtils::setX(heart, h(229 + 144 * i));
        ZQUtils::setPaddingTop(this, heart, v(144));
        // The index is captured by value, so each heart keeps its own number after the loop has
        // ended.
        ZQUtils::addTapForNode(heart, ZQSocialLooks::dispatcher(),
                               [this, i](engine::Touch*, engine::Event*) { return heartPressed(i); });
        addChild(heart, 1);
        // The vector does not own the hearts; they live as children of this view. Their order
        // matters, since heartPressed finds them by index.
        hearts_.push_back(heart);
    }
    return true;
}

bool ZQFeedbackView::buildDropDownRow() {
    dropDownRow_ = YWNode::create();
    YWSprite* below = ZQSocialLooks::separator(engine::Size(h(452), h(23)));
    YWSprite* above = ZQSocialLooks::separator(engine::Size(h(452), h(23)));
    // Takes the preset text, so chosenText_ has to be set before this row is built.
    chosenLbl_ = ZQSocialLooks::label(chosenText_, ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize);
    ZQBtn* arrow = ZQBtn::createWithSprite(engine::Size(h(48), h(48)), "", "icon/arrow_up_icon.png");
    if (!dropDownRow_ || !below || !above || !chosenLbl_ || !arrow) return false;
    dropDownRow_->setContentSize(engine::Size(h(678), v(77)));
    ZQUtils::setHCenter(this, dropDownRow_);
    ZQUtils::setY(dropDownRow_, v(196));
    addChild(dropDownRow_, 1);
    for (YWSprite* separator : {below, above}) {
        ZQUtils::setHCenter(dropDownRow_, separator);
        dropDownRow_->addChild(separator);
    }
    ZQUtils::setY(below, 0);
    ZQUtils::setPaddingTop(dropDownRow_, above, 0);
    ZQUtils::setX(chosenLbl_, h(18));
    ZQUtils::setVCenter(dropDownRow_, chosenLbl_);
    dropDownRow_->addChild(chosenLbl_);
    ZQUtils::setVCenter(dropDownRow_, arrow);
    ZQUtils::setPaddingRight(dropDownRow_, arrow, h(10));
    dropDownRow_->addChild(arrow);
    // The row and its arrow share one handler, so either of them opens the list.
    for (engine::Node* opener : {static_cast<engine::Node*>(dropDownRow_), static_cast<engine::Node*>(arrow)}) {
        ZQUtils::addTapForNode(opener, ZQSocialLooks::dispatcher(),
                               [this](engine::Touch*, engine::Event*) { return feedbackPressed(); });
    }
    return true;
}

bool ZQFeedbackView::buildDropDownLayer() {
    dropDownLayer_ = YWNode::create();
    listBackground_ = YWNode::create();
    if (!dropDownLayer_ || !listBackground_) return false;
    dropDownLayer_->setContentSize(getContentSize());
    dropDownLayer_->setVisible(false);
    addChild(dropDownLayer_, 1);
    // The layer is as large as the view and uses the same toggle as the row, so a tap on it while
    // it is open closes the list.
    ZQUtils::addTapForNode(dropDownLayer_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return feedbackPressed(); });
    listBackground_->setContentSize(engine::Size(h(678), v(361)));
    listBackground_->setBackgroundColor(engine::Color4B(76, 0, 9, 255));
    ZQUtils::setHCenter(this, listBackground_);
    ZQUtils::setPaddingTop(this, listBackground_, v(8));
    dropDownLayer_->addChild(listBackground_);
    tableView_ = engine::TableView::create(this, listBackground_->getContentSize());
    if (!tableView_) return false;
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    listBackground_->addChild(tableView_);
    tableView_->reloadData();
    return true;
}

bool ZQFeedbackView::buildSendButton() {
    // No tap is attached here: the button keeps its dark picture and does nothing until
    // updateSendBtn enables it.
    sendBtn_ = ZQBtn::createWithSprite(engine::Size(h(210), v(50)), "Gửi đánh giá", "icon/dark_blue_btn.png");
    if (!sendBtn_) return false;
    ZQUtils::enableLblShadow(sendBtn_->getLabel());
    ZQUtils::setHCenter(this, sendBtn_);
    ZQUtils::setNodeUnderNode(dropDownRow_, sendBtn_, v(62));
    // Above the drop-down layer.
    addChild(sendBtn_, 2);
    return true;
}

bool ZQFeedbackView::heartPressed(int index) {
    heartChosen_ = true;
    rating_ = index + 1;
    // Every heart is redrawn, so a later tap can lower the rating as well as raise it. Index 2
    // gives rating 3: hearts 0 to 2 get the chosen picture, 3 and 4 the plain one.
    for (int i = 0; i < kHearts; ++i) showHeart(hearts_[i], i <= index ? kChosenHeartFile : kHeartFile);
    updateSendBtn();
    return true;
}

bool ZQFeedbackView::feedbackPressed() {
    dropDownLayer_->setVisible(!dropDownLayer_->isVisible());
    return true;
}

void ZQFeedbackView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<ZQFeedbackCell*>(cell);
    if (!row) return;
    // Copied before the reload below, which may reuse this row for another text.
    chosenText_ = row->getText().asString();
    ZQSocialLooks::showText(chosenLbl_, chosenText_);
    dropDownLayer_->setVisible(false);
    // The rows compare themselves with chosenText_ as they are rebuilt, so the reload must come
    // after the new choice is stored for the highlight to move.
    tableView_->reloadData();
    textChosen_ = true;
    updateSendBtn();
}

void ZQFeedbackView::updateSendBtn() {
    // The last condition keeps a second tap handler off the button. Without it, each further heart
    // or text choice would add one, and a single tap could send the feedback several times.
    if (!heartChosen_ || !textChosen_ || sendEnabled_) return;
    sendEnabled_ = true;
    sendBtn_->setBackgroundSpriteImage("icon/blue_btn.png");
    ZQUtils::addTapForNode(sendBtn_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return sendPressed(); });
}

bool ZQFeedbackView::sendPressed() {
    // Ended again at the top of sendFeedbackCallback, whatever the outcome.
    sendBtn_->runLoadingAnimation();
    ZQPlayerManager::getInstance()->sendFeedback(rating_, engine::Value(chosenText_), this,
                                                 [this](ZQJsonResponse* response) { sendFeedbackCallback(response); });
    return true;
}

void ZQFeedbackView::sendFeedbackCallback(ZQJsonResponse* response) {
    sendBtn_->endLoadingAnimation();
    // A null response shows nothing and leaves the panel open with its choices intact.
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // Recorded only after a successful answer, so a failed attempt does not count as feedback for
    // this app version.
    if (ZQPlayer* player = players->getPlayer()) player->setLastFeedbackVersion(players->getAppVersion());
    ZQMessageManager::getInstance()->showMessage(engine::Value("CẢM ƠN BẠN VÌ ĐÃ GỬI GÓP Ý :-)"));
    // Removal may drop the last reference to this view while its own method is still running. The
    // extra reference keeps it alive until the function returns.
    engine::RefPtr<ZQFeedbackView> self(this);
    removeFromParent();
}

ssize_t ZQFeedbackView::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(texts().size()); }

engine::Size ZQFeedbackView::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return engine::Size(table->getViewSize().width, v(ZQFeedbackCell::kDesignHeight));
}

engine::TableViewCell* ZQFeedbackView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ZQFeedbackCell* cell = dynamic_cast<ZQFeedbackCell*>(table->dequeueCell());
    if (!cell) cell = ZQFeedbackCell::create(tableCellSizeForIndex(table, idx));
    const std::string& text = texts().at(static_cast<std::size_t>(idx));
    // The choice is matched by its text, not by its index, so two equal texts in the list would
    // both be highlighted.
    if (cell) cell->updateView(text, text == chosenText_);
    return cell;
}
