/*
 * Scrolls a list of texts through a clipped strip, one at a time, and asks an installed loader for
 * a fresh list. scrollCurrent starts the entry at index_, the end of its action calls
 * didScrollEntry, and that moves the index on and calls scrollCurrent again. isScrolling_ keeps
 * setEntries and onEnter from starting a second scroll over a running one. Answers go through
 * entriesFromResponse to setEntries; those that come while the ticker is not running are only
 * stored, and onEnter starts them.
 */
#include "widgets/ZQNotificationRunView.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/MoveTo.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"

#include <nlohmann/json.hpp>

using engine::Size;
using nlohmann::json;

namespace {

// Picks the text by the entry's form: a string is used as it is, an object's "message" comes next,
// and otherwise a line is built from name, money and, if present, game. An object with neither
// message nor name gives an empty text, which entriesFromResponse skips.
std::string textOfEntry(const json& entry) {
    if (entry.is_string()) {
        return entry.get<std::string>();
    }
    if (!entry.is_object()) {
        return "";
    }
    if (ZQJson::has(entry, "message")) {
        return ZQJson::getString(entry, "message");
    }
    // "display_name" is the fallback passed for a missing "username".
    std::string name = ZQJson::getString(entry, "username", ZQJson::getString(entry, "display_name"));
    if (name.empty()) {
        return "";
    }
    std::string text = name + " thắng " + ZQUtils::formatMoney(ZQJson::getInt64(entry, "money"));
    std::string game = ZQJson::getString(entry, "game_name");
    return game.empty() ? text : text + " - " + game;
}

}  // namespace

// Returns a reference to the one shared loader, so assigning to the result installs it for all
// tickers.
ZQNotificationRunView::ListLoader& ZQNotificationRunView::listLoader() {
    static ListLoader loader;
    return loader;
}

ZQNotificationRunView* ZQNotificationRunView::create() {
    return engine::createInitialised<ZQNotificationRunView>();
}

bool ZQNotificationRunView::init() {
    if (!YWNode::init()) {
        return false;
    }
    Size size(ZQViewUtils::sizeForXSize(700), ZQViewUtils::sizeForYSize(kDesignHeight));
    setContentSize(size);
    setBackgroundColor(engine::Color4B(0, 0, 0, 150));
    ZQUtils::setX(this, (engine::Director::getInstance()->getVisibleSize().width - size.width) / 2);

    engine::DrawNode* stencil = engine::DrawNode::create();
    clipper_ = engine::ClippingNode::create(stencil);
    label_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(26));
    if (!stencil || !clipper_ || !label_) {
        return false;
    }
    stencil->drawSolidRect(engine::Vec2::ZERO, engine::Vec2(size.width, size.height), engine::Color4F());
    clipper_->setContentSize(size);
    addChild(clipper_);
    label_->setVisible(false);
    clipper_->addChild(label_);
    requestList();
    return true;
}

std::vector<std::string> ZQNotificationRunView::entriesFromResponse(const json& response) {
    // The answer may be the bare array or an object with the array under "results".
    const json& list = response.is_array() ? response : ZQJson::getArray(response, "results");
    std::vector<std::string> entries;
    for (const json& entry : list) {
        std::string text = textOfEntry(entry);
        if (!text.empty()) {
            entries.push_back(std::move(text));
        }
    }
    return entries;
}

void ZQNotificationRunView::requestList() {
    // One request at a time: a non-null id means an answer is still due.
    if (!pendingRequestId_.isNull()) {
        return;
    }
    const ListLoader& loader = listLoader();
    if (!loader) {
        engine::log("no list loader; the ticker keeps its list");
        return;
    }
    // The request keeps the ticker alive until its answer.
    pendingRequestId_ = loader(this, [this](const json* response) {
        // Cleared on failure as well, or the check at the top of requestList would block later
        // requests.
        pendingRequestId_ = engine::Value();
        if (!response) {
            engine::log("get_congrat_list failed; the ticker keeps its list");
            return;
        }
        setEntries(entriesFromResponse(*response));
    });
}

void ZQNotificationRunView::setEntries(const std::vector<std::string>& entries) {
    entries_ = entries;
    // A new list keeps the current position where it can: index 5 stays with 8 entries but becomes
    // 0 with 3.
    if (index_ >= entries_.size()) {
        index_ = 0;
    }
    // A text already moving finishes its run; the new list is used from the next entry on.
    if (isRunning() && !isScrolling_) {
        scrollCurrent();
    }
}

void ZQNotificationRunView::onEnter() {
    YWNode::onEnter();
    // index_ survives onExit, so the entry that was cut off starts again from the right edge.
    if (!isScrolling_) {
        scrollCurrent();
    }
}

void ZQNotificationRunView::onExit() {
    stopScrolling();
    YWNode::onExit();
}

// Ends both things that could call back later, the scroll action and the retry timer.
void ZQNotificationRunView::stopScrolling() {
    label_->stopActionByTag(kScrollActionTag);
    unschedule(kRetryKey);
    isScrolling_ = false;
}

void ZQNotificationRunView::scrollCurrent() {
    stopScrolling();
    if (entries_.empty()) {
        label_->setVisible(false);
        // An empty answer comes back here through setEntries and sets the next retry, so an empty
        // list is asked for again after each delay.
        scheduleOnce([this](float) { requestList(); }, kEmptyRetryDelay, kRetryKey);
        return;
    }
    isScrolling_ = true;
    label_->setString(entries_[index_]);
    label_->sizeToFit();
    label_->setVisible(true);
    float width = ZQUtils::getWidth(this);
    float labelWidth = ZQUtils::getWidth(label_);
    label_->setPosition(width, (ZQUtils::getHeight(this) - ZQUtils::getHeight(label_)) / 2);
    // The text travels the strip's width plus its own, from just outside the right edge to just
    // outside the left. In design units, a strip of 700 and a text of 500 take 1200 / 120 = 10 s,
    // so long texts move at the same speed as short ones.
    float duration = (width + labelWidth) / ZQViewUtils::sizeForXSize(kSpeed);
    auto* scroll = engine::Sequence::create(
        engine::MoveTo::create(duration, engine::Vec2(-labelWidth, label_->getPositionY())),
        engine::CallFunc::create([this]() { didScrollEntry(); }), nullptr);
    scroll->setTag(kScrollActionTag);
    label_->runAction(scroll);
}

void ZQNotificationRunView::didScrollEntry() {
    isScrolling_ = false;
    if (++index_ >= entries_.size()) {
        // The request goes out while the old list starts over, so the strip does not stand empty
        // waiting for the answer.
        index_ = 0;
        requestList();
    }
    scrollCurrent();
}
