#pragma once

class XitoSelectOpenCardView;

// Told which card the player chose to open.
class XitoSelectOpenCardViewDelegate {
public:
    virtual ~XitoSelectOpenCardViewDelegate() = default;
    // 0, 1 or 2: the first, second or third card.
    virtual void didSelectCard(int /*index*/) {}
};
