/*
 * Makes one seat, sets it up according to its side and adds it to the table. The bottom side alone
 * marks the own seat, which decides both the creator used and the touch settings. Everything is
 * configured before the seat joins the table.
 */
#include "table/ZQCardTableSeats.h"

#include "kit/YWNode.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQPlayerCardsView* ZQCardTableSeats::addSeat(engine::Node* table, ZQGame* game, const Place& place, int maxCards,
                                             ZQPlayerCardsViewDelegate* delegate) {
    const engine::Size size(m(126), m(167));
    const bool own = place.side == ZQPlayerViewSideBottom;
    ZQPlayerCardsView* seat = own ? ZQPlayerCardsView::createForCurrentPlayer(size, place.side, maxCards, game)
                                  : ZQPlayerCardsView::create(size, place.side, maxCards, game);
    // Returns before the table is touched, so a failed seat leaves nothing behind.
    if (!seat) return nullptr;
    seat->setName(place.name);
    // The offset is scaled like the seat's size: an x of 100 puts it m(100) from the centre.
    ZQUtils::setPositionFromCenter(table, seat, engine::Vec2(m(place.fromCentre.x), m(place.fromCentre.y)));
    if (own) {
        seat->hand->setEnableTapToSelect(true);
        seat->hand->setEnableSwipeToShow(false);
        seat->hand->setEnableTapToShow(false);
    } else if (seat->seatView->extraBtn) {
        // Reached only for the other seats, and only where the seat view has such a button.
        ZQUtils::setPosition(seat->seatView->extraBtn, m(place.emptySeatButton.x), m(place.emptySeatButton.y));
    }
    seat->setDelegate(delegate);
    if (seat->seatView->readyBetView) seat->seatView->readyBetView->forceInvisibleReadyBet();
    table->addChild(seat);
    return seat;
}
