#pragma once

#include "widgets/ZQDialogViewDelegate.h"
#include "widgets/ZQPartialView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class YWSprite;
class ZQBtn;
class ZQDialogView;
class ZQPlayer;
class ZQRefreshableList;

// The frame that the friend list and the player search share: the window at the left edge with the
// title "BẠN BÈ", a button in its top right corner, the search field that opens the player search
// dialog, the list of players under a pull-to-refresh control, and the area right of the window that
// closes the panels. Rows are {"id": player id}; the shared player record of that id is shown.
class ZQPartialPlayerListView : public ZQPartialView, public ZQDialogViewDelegate {
public:
    static constexpr const char* kSearchDialogPurpose = "search_player";

    bool closePressed(engine::Touch* touch, engine::Event* event);
    bool searchPressed(engine::Touch* touch, engine::Event* event);

    ZQRefreshableList* getList() const { return list_; }
    ZQBtn* getCornerBtn() const { return cornerBtn_; }
    ZQBtn* getSearchBtn() const { return searchBtn_; }
    YWNode* getTapCatcher() const { return tapCatcher_; }
    ZQDialogView* getSearchDialog() const { return searchDialog_.get(); }

    // The shared record of a row.
    static ZQPlayer* playerOf(const nlohmann::json& row);

protected:
    struct Frame {
        const char* cornerFile = "";
        // Design units (vertical ratio) between the search field's left edge and its caption.
        float searchCaptionInset = 0;
        float rowDesignHeight = 0;
        const char* emptyText = "";
    };
    bool initFrame(const engine::Size& size, const Frame& frame);
    // The corner button's tap.
    virtual bool cornerPressed() = 0;
    // The text that the search dialog opens with.
    virtual std::string searchDialogText() const { return std::string(); }
    // Opens the profile of the row's player at the panel's size.
    void openProfile(const nlohmann::json& row) const;
    bool isSearchDialog(const ZQDialogView* dialog) const;

    ZQRefreshableList* list_ = nullptr;

private:
    bool buildHeader(const Frame& frame);
    bool buildList(const Frame& frame);
    bool buildTapCatcher();

    YWSprite* background_ = nullptr;
    ZQBtn* cornerBtn_ = nullptr;
    YWLabel* title_ = nullptr;
    ZQBtn* searchBtn_ = nullptr;
    YWNode* tapCatcher_ = nullptr;
    engine::RefPtr<ZQDialogView> searchDialog_;
};
