#pragma once

// Told by the game-card form of a successful top-up.
class ZQPurchaseCardGameDelegate {
public:
    virtual ~ZQPurchaseCardGameDelegate() = default;
    virtual void didFinishPurchaseCardGame() {}
};
