#pragma once

#include "social/friends/ZQPartialPlayerListView.h"

#include "widgets/ZQRefreshableList.h"

#include "engine/base/Value.h"

class ZQJsonResponse;

// The players the server finds for a text: avatar, name, GEM balance and online state, a tap on a row
// opening the profile. It searches when it comes on screen, on every pull of the list and for every
// text confirmed in its search dialog; the text goes to the server unchanged. The back button returns
// to the friend list below it in the container.
class ZQPartialSearchPlayerView : public ZQPartialPlayerListView {
public:
    static ZQPartialSearchPlayerView* create(const engine::Size& size, const engine::Value& keywords);

    const engine::Value& getKeywords() const { return keywords_; }

    bool backPressed(engine::Touch* touch, engine::Event* event);
    void didPressOk(ZQDialogView* dialog) override;

protected:
    bool cornerPressed() override;
    std::string searchDialogText() const override { return keywords_.asString(); }

private:
    bool initWithKeywords(const engine::Size& size, const engine::Value& keywords);
    void sendSearch(const ZQRefreshableList::Page& page);
    void searchRequestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);
    // The shared records of the answer's players, updated from it, as rows.
    static nlohmann::json foundRows(const nlohmann::json& answer);

    engine::Value keywords_;
};
