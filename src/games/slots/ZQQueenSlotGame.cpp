#include "games/slots/ZQQueenSlotGame.h"

#include "net/ZQSocketClient.h"

ZQQueenSlotGame* ZQQueenSlotGame::create() {
    return createSkin<ZQQueenSlotGame>();
}

bool ZQQueenSlotGame::init() {
    return initWithSkin("queen_slot", "XÈNG HOA QUẢ", "icon/queen_slot_mini_icon.png");
}

void ZQQueenSlotGame::notifyGameChange() {
    observers.notify([this](ZQQueenSlotGameObserver* observer) { observer->queenSlotGameDidChange(this); });
}

void ZQQueenSlotGame::notifyJackpotChange() {
    observers.notify([this](ZQQueenSlotGameObserver* observer) { observer->queenSlotJackpotDidChange(this); });
}

engine::Value ZQQueenSlotGame::sendPing(const ZQRequestCallback& callback) {
    return ZQSocketClient::getInstance()->queenSlotPing(this, this, callback);
}

engine::Value ZQQueenSlotGame::sendSpin(const ZQRequestCallback& callback) {
    return ZQSocketClient::getInstance()->queenSlotSpin(this, this, callback);
}

engine::Value ZQQueenSlotGame::sendSpinTest(const ZQRequestCallback& callback) {
    return ZQSocketClient::getInstance()->queenSlotSpinTest(this, this, callback);
}
