#pragma once

#include "kit/YWNode.h"

#include <map>
#include <string>

class ZQSicboJackpotSpinView;

// The jackpot draw: six reels, one for each die face 1 to 6 from the top, each showing a jackpot tier
// (212 x 140 design units, smaller screen ratio). A draw rolls all six for 3 s and stops each on the
// tier the server gave its face.
class ZQSicboJackpotTableView : public YWNode {
public:
    static constexpr int kReels = 6;

    static ZQSicboJackpotTableView* create();
    bool init() override;

    // `tiers` maps the faces "1" to "6" to tier names; a face it lacks stops on "grand".
    void runSpinAnimation(std::map<std::string, std::string> tiers);

    ZQSicboJackpotSpinView* getReel(int row) const;

private:
    // Children of the panel.
    std::map<int, ZQSicboJackpotSpinView*> reels_;
};
