#pragma once

#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotObserverList.h"
#include "net/ZQSocketClient.h"

#include <vector>

// What a skin names of its own: its observer interface with the two operations the model calls,
// and its three request builders of the socket client. Skin gives them as the constants
// kGameDidChange, kJackpotDidChange, kPing, kSpin and kSpinTest.
template <typename Skin, typename Observer>
class ZQSlotSkinGame : public ZQSlotGame {
public:
    using ObserverType = Observer;

    bool addObserver(Observer* observer) { return observers.add(observer); }
    bool removeObserver(Observer* observer) { return observers.remove(observer); }
    virtual std::vector<Observer*> getObservers() const { return observers.copy(); }
    void notifyGameChange() override { notify(Skin::kGameDidChange); }
    void notifyJackpotChange() override { notify(Skin::kJackpotDidChange); }

    ZQSlotObserverList<Observer> observers;

protected:
    using Notification = void (Observer::*)(Skin*);
    using Request = engine::Value (ZQSocketClient::*)(Skin*, engine::Ref*, const ZQRequestCallback&);

    engine::Value sendPing(const ZQRequestCallback& callback) override { return send(Skin::kPing, callback); }
    engine::Value sendSpin(const ZQRequestCallback& callback) override { return send(Skin::kSpin, callback); }
    engine::Value sendSpinTest(const ZQRequestCallback& callback) override {
        return send(Skin::kSpinTest, callback);
    }

private:
    Skin* skin() { return static_cast<Skin*>(this); }

    // The model is the request's target, so it stays alive until the answer.
    engine::Value send(Request request, const ZQRequestCallback& callback) {
        return (ZQSocketClient::getInstance()->*request)(skin(), skin(), callback);
    }

    void notify(Notification operation) {
        Skin* game = skin();
        observers.notify([game, operation](Observer* observer) { (observer->*operation)(game); });
    }
};
