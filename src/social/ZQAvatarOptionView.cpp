/*
 * Shows the packaged avatars in a scrolling grid and sends the tapped one to the player manager.
 * init makes the title and calls buildGrid, which gives each picture a tap handler carrying its
 * number. avatarPressed turns that number into the stored value, and avatarCallback either shows
 * the error or closes the picker.
 */
#include "social/ZQAvatarOptionView.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kSide = 108;
constexpr float kGap = 40;

}  // namespace

ZQAvatarOptionView* ZQAvatarOptionView::create() { return engine::createInitialised<ZQAvatarOptionView>(); }

// Numbers run from 1 to kAvatarCount. The bare name is what is sent; avatarFile adds the folder
// for loading the picture.
std::string ZQAvatarOptionView::avatarValue(int n) { return "avatar" + std::to_string(n) + ".png"; }

std::string ZQAvatarOptionView::avatarFile(int n) { return "avatar/" + avatarValue(n); }

bool ZQAvatarOptionView::init() {
    if (!initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQSocialLooks::title("CHỌN AVATAR");
    if (!title) return false;
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, m(20));
    content->addChild(title);
    return buildGrid();
}

bool ZQAvatarOptionView::buildGrid() {
    YWNode* content = getContentNode();
    // Six columns of 108 with five gaps of 40 make 848 design units, scaled and cut to a whole
    // number.
    const float width = std::floor(m(kColumns * kSide + (kColumns - 1) * kGap));
    const engine::Size contentSize = content->getContentSize();
    // The view starts 20 from the bottom and is 158 shorter than the content, which leaves 138 at
    // the top for the title.
    scrollView_ = engine::ScrollView::create(engine::Size(width, contentSize.height - m(158)));
    if (!scrollView_) return false;
    scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    ZQUtils::setPosition(scrollView_, (contentSize.width - width) / 2, m(20));
    content->addChild(scrollView_);

    // Rounds up so that a part-filled last row counts: 13 pictures would give (13 + 5) / 6 = 3
    // rows, 324 + 80 = 404 high.
    const int rows = (kAvatarCount + kColumns - 1) / kColumns;
    const float height = m(rows * kSide + (rows - 1) * kGap);
    scrollView_->setContentSize(engine::Size(width, height));
    engine::Node* container = scrollView_->getContainer();
    for (int n = 1; n <= kAvatarCount; ++n) {
        YWSprite* picture = ZQWidgetPictures::spriteOf(avatarFile(n), engine::Size(m(kSide), m(kSide)));
        if (!picture) return false;
        const int index = n - 1;
        // y grows upwards, so rows are counted down from the top. At scale 1 and height 404,
        // picture 8 has index 7, column 1 and row 1, and lands at x 148, y 404 - 148 - 108 = 148.
        ZQUtils::setPosition(picture, (index % kColumns) * m(kSide + kGap),
                             height - (index / kColumns) * m(kSide + kGap) - m(kSide));
        picture->setName(avatarValue(n));
        container->addChild(picture);
        ZQUtils::addTapForNodeInScrollView(picture, ZQSocialLooks::dispatcher(),
                                           [this, n](engine::Touch* touch, engine::Event* event) {
                                               return avatarPressed(touch, event, n);
                                           });
    }
    // The first row at the top of the view.
    scrollView_->setContentOffset(engine::Vec2(0, scrollView_->getViewSize().height - height));
    return true;
}

bool ZQAvatarOptionView::avatarPressed(engine::Touch*, engine::Event*, int n) {
    // The picker stays open while the request is out; only avatarCallback closes it.
    ZQPlayerManager::getInstance()->setAvatar(engine::Value(avatarValue(n)), this,
                                              [this](ZQJsonResponse* response) { avatarCallback(response); });
    return true;
}

void ZQAvatarOptionView::avatarCallback(ZQJsonResponse* response) {
    // A null response leaves the picker open without a message.
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    // Keeps the picker alive until the method returns, as removal can drop the last other
    // reference.
    engine::RefPtr<ZQAvatarOptionView> self(this);
    removeFromParent();
}
