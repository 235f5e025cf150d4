/*
 * Fills a tappable sign from the player manager's events. Entering the scene registers the sign as
 * an observer and at once reads the list already held, so events that arrived earlier are shown
 * too; later lists come in through playerManagerEventListChange. Both routes end in
 * showFirstEvent, which sets the visibility, the texts and the layout together.
 */
#include "social/ZQEventAccessoryView.h"

#include "social/ZQEventsView.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQEvent.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

ZQEventAccessoryView* ZQEventAccessoryView::create(const engine::Size& size) {
    return engine::createWith<ZQEventAccessoryView>([&](ZQEventAccessoryView* view) { return view->initWithSize(size); });
}

bool ZQEventAccessoryView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    background_ = ZQWidgetPictures::spriteOf("icon/event_add_money_bg.png", size);
    tipTitleLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kBoldFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    tipDescLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, 22);
    if (!background_ || !tipTitleLbl_ || !tipDescLbl_) return false;
    addChild(background_);
    addChild(tipTitleLbl_);
    addChild(tipDescLbl_);
    // Starts hidden, as both labels are empty until showFirstEvent runs on entering the scene.
    setVisible(false);
    ZQUtils::addTapForNode(this, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return accessoryPressed(); });
    return true;
}

void ZQEventAccessoryView::onEnter() {
    YWNode::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->addObserver(this);
    showFirstEvent(players->getEvents());
}

void ZQEventAccessoryView::onExit() {
    YWNode::onExit();
    ZQPlayerManager::forgetObserver(this);
}

void ZQEventAccessoryView::playerManagerEventListChange(engine::Vector<ZQEvent*>* list) { showFirstEvent(list); }

void ZQEventAccessoryView::showFirstEvent(engine::Vector<ZQEvent*>* list) {
    ZQEvent* first = list && !list->empty() ? list->at(0) : nullptr;
    // A null list, an empty list and an event without tip texts all end as empty strings, so the
    // code below needs no separate case: it hides the sign and clears the old texts.
    const std::string title = first ? first->getTipTitle().asString() : std::string();
    const std::string description = first ? first->getTipDescription().asString() : std::string();
    setVisible(!title.empty() && !description.empty());
    ZQSocialLooks::showText(tipTitleLbl_, title);
    ZQSocialLooks::showText(tipDescLbl_, description);
    const float margin = ZQViewUtils::sizeForXSize(10);
    ZQUtils::setPosition(tipTitleLbl_, margin, getContentSize().height / 2);
    ZQUtils::setX(tipDescLbl_, margin);
    // The description hangs from the title, so the title must already have its position.
    ZQUtils::setNodeUnderNode(tipTitleLbl_, tipDescLbl_, 0);
}

bool ZQEventAccessoryView::accessoryPressed() {
    if (ZQEventsView* events = ZQEventsView::create(engine::Director::getInstance()->getVisibleSize())) events->display();
    return true;
}
