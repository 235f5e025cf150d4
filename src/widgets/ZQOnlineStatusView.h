/*
 * Declares a two-state status and the node that draws it as a single picture.
 */
#pragma once

#include "kit/YWNode.h"

class YWSprite;

enum ZQOnlineStatus {
    ZQOnlineStatusOnline = 0,
    ZQOnlineStatusOffline = 1,
};

// A player's status dot.
class ZQOnlineStatusView : public YWNode {
public:
    static constexpr const char* kOnlineFile = "icon/online_icon.png";
    static constexpr const char* kOfflineFile = "icon/offline_icon.png";

    static ZQOnlineStatusView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void setStatus(ZQOnlineStatus status);
    ZQOnlineStatus getStatus() const { return status_; }
    YWSprite* getDot() const { return dot_; }

private:
    // Null until initWithSize succeeds; the view adds it as a child, and setStatus only changes
    // its image.
    YWSprite* dot_ = nullptr;
    ZQOnlineStatus status_ = ZQOnlineStatusOnline;
};
