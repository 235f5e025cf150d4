#pragma once

#include "widgets/ZQPartialView.h"
#include "widgets/ZQRefreshableList.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class YWSprite;
class ZQJsonResponse;

// The signed-in player's inbox, a side panel over the lobby: the messages the server keeps for him,
// 100 at a time, newest first as the server sends them, with pull-to-refresh and further pages.
// Opening it marks every message read. A tap anywhere but on the list closes it.
class ZQPartialMessageView : public ZQPartialView {
public:
    static constexpr int32_t kPageSize = 100;
    // The list: design units (horizontal ratio for the width, vertical for the rest).
    static constexpr float kListDesignWidth = 500;
    static constexpr float kListDesignHeight = 480;
    static constexpr float kListDesignTop = 110;
    static constexpr const char* kAndroidHint =
        "Hãy đóng game hoàn toàn tại mục cấu hình rồi bật lên lại nếu không đọc được thư";

    static ZQPartialMessageView* create(const engine::Size& size);

    // True when it closed the panel.
    bool closePressed(engine::Touch* touch, engine::Event* event);
    // The answers to a first page and to a further page.
    void getInboxMessagesCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);
    void getInboxMessagesLoadMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    ZQRefreshableList* getList() const { return list_; }
    YWLabel* getHintLabel() const { return hintLabel_; }
    YWNode* getTapCatcher() const { return tapCatcher_; }

    void onEnter() override;

private:
    bool initWithSize(const engine::Size& size);
    bool buildList();

    YWSprite* background_ = nullptr;
    YWLabel* hintLabel_ = nullptr;
    ZQRefreshableList* list_ = nullptr;
    YWNode* tapCatcher_ = nullptr;
};
