/*
 * Builds a drop-down menu over the whole screen in two forms, one for a table and one for a
 * minigame. Both forms set up the overlay and the box through initWithButton, then stack rows and
 * separators from a list with addElements. A tap on a row goes either to the delegate as an option
 * name or, for top-up and help, to the openers in ZQTableLinks. A tap outside the box just closes
 * the menu.
 */
#include "table/ZQGamePopoverView.h"

#include "table/ZQGamePopoverViewDelegate.h"
#include "table/ZQTableLinks.h"

#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQGameRegistry.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

using engine::Size;

namespace {

constexpr const char* kRowFont = "fonts/MyriadPro-BoldCond.otf";
constexpr const char* kSeparator = "icon/glow_separator.png";
constexpr const char* kLeaveText = "ĐĂNG KÝ RỜI BÀN";
constexpr const char* kCancelLeaveText = "HUỶ ĐĂNG KÝ RỜI BÀN";
constexpr const char* kHelpText = "HƯỚNG DẪN";

float x(float value) { return ZQViewUtils::sizeForXSize(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A null game counts as one without a banker queue, so the table form then takes its shorter
// layout.
bool hasBankerQueue(ZQGame* game) {
    return game && ZQGameRegistry::shared().hasBankerQueue(game->getGameCode().asString());
}

}  // namespace

// One row or separator of the box, top to bottom; `gap` is the distance below the element above
// (or below the box's top for the first one).
struct ZQGamePopoverView::Element {
    const char* text;  // null for a separator
    float gap;
    std::function<void()> tap;
    // Marks the row that is remembered in leaveBtn_, whose text updateLeaveBtn changes later.
    bool isLeave = false;
};

ZQGamePopoverView* ZQGamePopoverView::create(ZQBtn* button, ZQGame* game) {
    return engine::createWith<ZQGamePopoverView>(
        [&](ZQGamePopoverView* view) { return view->initTableForm(button, game); });
}

ZQGamePopoverView* ZQGamePopoverView::createForMinigame(ZQBtn* button, ZQMinigame* minigame) {
    return engine::createWith<ZQGamePopoverView>(
        [&](ZQGamePopoverView* view) { return view->initMinigameForm(button, minigame); });
}

bool ZQGamePopoverView::initWithButton(ZQBtn* button, float boxHeight, const char* background) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(Size(x(1136), ZQViewUtils::sizeForYSize(640)));
    // The overlay itself listens for taps, so one that the box does not swallow closes the menu.
    ZQUtils::addTapForNode(this, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    box_ = YWNode::create();
    if (!box_) {
        return false;
    }
    box_->setContentSize(Size(x(281), x(boxHeight)));
    // The button serves only to place the box below it; without one the box keeps its default
    // height on the screen.
    if (button) {
        ZQUtils::setNodeUnderNode(button, box_, x(5));
    }
    ZQUtils::setX(box_, x(16));
    addChild(box_);
    // Keeps touches between the rows from reaching the closing tap of the overlay.
    ZQUtils::enableSwallowTouches(box_, dispatcher());
    YWSprite* picture = ZQWidgetPictures::spriteOf(background, box_->getContentSize());
    // The background is optional, unlike the rows and separators, whose absence fails the
    // creation.
    if (picture) box_->addChild(picture);
    return true;
}

bool ZQGamePopoverView::initTableForm(ZQBtn* button, ZQGame* game) {
    game_ = game;
    // Each form clears the other's pointer, and helpPressed chooses its opener by the one that is
    // set.
    minigame_ = nullptr;
    bool banker = hasBankerQueue(game);
    // The heights have to fit the stacked elements. Rows are 40 high and separators 12, so with
    // their gaps the banker form needs 340 of 355 and the plain one 260 of 284. Adding a row means
    // checking these numbers again.
    if (!initWithButton(button, banker ? 355 : 284, banker ? "icon/popover_bg_4.png" : "icon/popover_bg.png")) {
        return false;
    }
    // The banker's row and its separator come last, so that a game without a queue can leave them
    // out by passing 4 instead of 6.
    Element elements[] = {
        {kLeaveText, 40, [this] { leavePressed(nullptr, nullptr); }, true},
        {nullptr, 8, nullptr},
        {"NẠP TIỀN", 20, [this] { purchasePressed(nullptr, nullptr); }},
        {nullptr, 8, nullptr},
        {"DANH SÁCH CÁI", 20, [this] { ownerPressed(nullptr, nullptr); }},
        {nullptr, 8, nullptr},
    };
    Element help[] = {
        {kHelpText, 20, [this] { helpPressed(nullptr, nullptr); }},
        {nullptr, 8, nullptr},
    };
    // The help rows form a second batch, which continues below whichever element the first one
    // ended on.
    return addElements(elements, banker ? 6 : 4) && addElements(help, 2);
}

bool ZQGamePopoverView::initMinigameForm(ZQBtn* button, ZQMinigame* minigame) {
    game_ = nullptr;
    minigame_ = minigame;
    if (!initWithButton(button, 355, "icon/popover_bg_4.png")) {
        return false;
    }
    // With its gaps this list takes 352 of the box's 355 units. It has no leave row, so leaveBtn_
    // stays null in this form.
    Element elements[] = {
        {nullptr, 8, nullptr},
        {"NẠP TIỀN", 20, [this] { purchasePressed(nullptr, nullptr); }},
        {nullptr, 8, nullptr},
        {"LỊCH SỬ - BẢNG CẦU", 20, [this] { optionPressed("result"); }},
        {nullptr, 20, nullptr},
        {"XẾP HẠNG", 20, [this] { optionPressed("leaderboard"); }},
        {nullptr, 8, nullptr},
        {kHelpText, 20, [this] { helpPressed(nullptr, nullptr); }},
        {nullptr, 8, nullptr},
    };
    // The count has to match the list above, because addElements gets a bare pointer and cannot
    // check it.
    return addElements(elements, 9);
}

// Elements go under the lowest one already in the box.
bool ZQGamePopoverView::addElements(const Element* elements, int count) {
    // Null only for the first batch; a later one picks up where the previous call stopped.
    engine::Node* above = lowest_;
    for (int i = 0; i < count; ++i) {
        const Element& element = elements[i];
        engine::Node* node = nullptr;
        if (element.text) {
            ZQBtn* row = addRow(element.text, element.tap);
            if (element.isLeave) leaveBtn_ = row;
            node = row;
        } else {
            // A null text selects this branch, and the element's tap is not used.
            YWSprite* separator = ZQWidgetPictures::spriteOf(kSeparator, Size(x(226), x(12)));
            if (separator) {
                ZQUtils::setHCenter(box_, separator);
                box_->addChild(separator);
            }
            node = separator;
        }
        // One failed element fails the whole menu, as create then returns no view.
        if (!node) {
            return false;
        }
        // Only the very first element is measured from the box's top; the others hang below their
        // predecessor, so a changed gap shifts everything under it.
        if (above) {
            ZQUtils::setNodeUnderNode(above, node, x(element.gap));
        } else {
            ZQUtils::setPaddingTop(box_, node, x(element.gap));
        }
        above = node;
    }
    lowest_ = above;
    return true;
}

ZQBtn* ZQGamePopoverView::addRow(const std::string& text, const std::function<void()>& tap) {
    ZQBtn* row = ZQBtn::create(Size(x(220), x(40)), text, "");
    if (!row) {
        return nullptr;
    }
    row->setBtnType(ZQBtnTypeShrink);
    row->setFont(kRowFont, ZQViewUtils::fontSizeForSize(26));
    ZQUtils::setX(row, x(30));
    box_->addChild(row);
    // The function is captured by value because the element lists are locals of the init methods
    // and are gone by the time of a tap.
    ZQUtils::addTapForNode(row, dispatcher(), [tap](engine::Touch*, engine::Event*) {
        tap();
        return true;
    });
    return row;
}

// The text shows what the next tap will do: once leaving is registered, the row offers to cancel
// it. Does nothing in the minigame form.
void ZQGamePopoverView::updateLeaveBtn(bool registered) {
    if (leaveBtn_) {
        leaveBtn_->setText(registered ? kCancelLeaveText : kLeaveText);
    }
}

// Carries the options "leave", "owner", "result" and "leaderboard"; without a delegate they are
// dropped.
void ZQGamePopoverView::notify(const std::string& option) {
    if (delegate_) {
        delegate_->didPressOption(this, option);
    }
}

bool ZQGamePopoverView::leavePressed(engine::Touch*, engine::Event*) {
    // The owner may let go of the menu while it handles the option.
    engine::RefPtr<ZQGamePopoverView> self(this);
    notify("leave");
    // Removal comes after the report, so the delegate is called before this method takes the menu
    // down.
    removeFromParent();
    return true;
}

bool ZQGamePopoverView::ownerPressed(engine::Touch*, engine::Event*) {
    // As in leavePressed, the reference keeps the menu alive through both the callback and the
    // removal.
    engine::RefPtr<ZQGamePopoverView> self(this);
    notify("owner");
    removeFromParent();
    return true;
}

bool ZQGamePopoverView::purchasePressed(engine::Touch*, engine::Event*) {
    engine::RefPtr<ZQGamePopoverView> self(this);
    const ZQTableLinks& links = ZQTableLinks::shared();
    // The opener is optional; without one the tap only closes the menu.
    if (links.openTopUp) {
        links.openTopUp(nullptr);
    }
    removeFromParent();
    return true;
}

// The panel takes the menu's size, the whole screen.
bool ZQGamePopoverView::helpPressed(engine::Touch*, engine::Event*) {
    engine::RefPtr<ZQGamePopoverView> self(this);
    const ZQTableLinks::Help& openers = ZQTableLinks::shared().help;
    // The opener has to fit the form the menu was made in. When it is not set, no help appears but
    // the menu still closes.
    if (game_ && openers.forGame) {
        openers.forGame(getContentSize(), game_);
    } else if (minigame_ && openers.forMinigame) {
        openers.forMinigame(getContentSize(), minigame_);
    }
    removeFromParent();
    return true;
}

// Unlike the other rows, this one leaves the menu in place; closing it is up to the delegate or a
// later tap outside.
bool ZQGamePopoverView::optionPressed(const std::string& option) {
    engine::RefPtr<ZQGamePopoverView> self(this);
    notify(option);
    return true;
}

bool ZQGamePopoverView::closePressed(engine::Touch*, engine::Event*) {
    // The delegate is not told. The removal may free the menu, so no member may be used after it.
    removeFromParent();
    return true;
}
