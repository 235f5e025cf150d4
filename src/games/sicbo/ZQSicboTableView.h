#pragma once

#include "kit/YWNode.h"

#include <map>
#include <string>
#include <vector>

class ZQSicboBetView;
class ZQSicboGame;
class ZQSicboTableViewDelegate;

// The Sic Bo betting board: the fifty bet cells laid out as a Sic Bo table is printed, with five payout
// captions over it (1010 x 410 design units, scaled by the smaller screen ratio). A finger lights the
// cell under it and the cell under the lifted finger goes to the delegate; the cells show the stakes,
// and after a roll the winning cells flash.
class ZQSicboTableView : public YWNode {
public:
    static constexpr float kFlashInterval = 0.35f;

    static ZQSicboTableView* create(ZQSicboGame* game);
    bool init(ZQSicboGame* game);

    // Every stake to 0, then the model's stakes by code.
    void updateData(ZQSicboGame* game);
    // The winning cells light three times within 1.4 s and stay lit; other cells are left as they are.
    void highlightWin(const std::vector<std::string>& codes);
    void flashWin(const std::vector<std::string>& codes);
    void stopFlashWin(const std::vector<std::string>& codes);
    void resetHighlight();
    void resetBet();

    virtual ZQSicboTableViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table that holds the view as a child.
    virtual void setDelegate(ZQSicboTableViewDelegate* delegate) { delegate_ = delegate; }

    // The cell of a code; null for a text that is no bet code.
    ZQSicboBetView* getBetView(const std::string& code) const;
    const std::map<std::string, ZQSicboBetView*>& getBetViews() const { return betViews_; }

private:
    bool addCells(ZQSicboGame* game);
    void addCaptions();
    void setupTouch();
    void setHighlight(const std::vector<std::string>& codes, bool on);

    ZQSicboTableViewDelegate* delegate_ = nullptr;
    // Children of the board.
    std::map<std::string, ZQSicboBetView*> betViews_;
};
