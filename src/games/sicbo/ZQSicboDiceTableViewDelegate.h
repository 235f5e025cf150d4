#pragma once

class ZQSicboDiceTableView;

// Told when the dice have stopped.
class ZQSicboDiceTableViewDelegate {
public:
    virtual ~ZQSicboDiceTableViewDelegate() = default;
    virtual void didEndSpinAnimation(ZQSicboDiceTableView* /*diceTable*/) {}
};
