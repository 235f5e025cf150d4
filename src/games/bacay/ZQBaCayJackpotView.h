#pragma once

#include "widgets/ZQModalView.h"

#include "engine/base/Ref.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQBaCayGame;
class ZQBaCayJackpotListView;
class ZQBtn;
class ZQJackpotHelpView;

enum ZQBaCayJackpotViewTab { ZQBaCayJackpotViewTabWinners = 0, ZQBaCayJackpotViewTabRules = 2 };

// The jackpot panel of a Ba Cây or Bài Cào pool: "TOP", the winners list, and "Quy định chung", the
// rules page. The panel keeps both while either is off the panel, so a tab switch keeps the rules
// page's loaded page and the list's rows; coming back to the winners asks for the first page again.
class ZQBaCayJackpotView : public ZQModalView {
public:
    static ZQBaCayJackpotView* create(const engine::Size& size, ZQBaCayGame* game);
    bool initWithGame(const engine::Size& size, ZQBaCayGame* game);
    ~ZQBaCayJackpotView() override;

    bool leaderboardPressed(engine::Touch* touch, engine::Event* event);
    bool rulePressed(engine::Touch* touch, engine::Event* event);
    void setBtnSelected(ZQBtn* button);
    void setBtnNotSelected(ZQBtn* button);

    ZQBaCayGame* getGame() const { return game_; }
    ZQBaCayJackpotViewTab getSelectedTab() const { return selectedTab_; }
    ZQBtn* getWinnersBtn() const { return winnersBtn_; }
    ZQBtn* getRulesBtn() const { return rulesBtn_; }
    ZQJackpotHelpView* getRulesPage() const { return rulesPage_.get(); }
    ZQBaCayJackpotListView* getWinnersList() const { return winnersList_.get(); }

private:
    ZQBtn* addTab(const char* caption);

    ZQBaCayGame* game_ = nullptr;
    ZQBaCayJackpotViewTab selectedTab_ = ZQBaCayJackpotViewTabWinners;
    ZQBtn* winnersBtn_ = nullptr;
    ZQBtn* rulesBtn_ = nullptr;
    engine::RefPtr<ZQJackpotHelpView> rulesPage_;
    engine::RefPtr<ZQBaCayJackpotListView> winnersList_;
};
