#pragma once

class YWRefreshControl;

// Told about pull-to-refresh and loading more; every operation does nothing by default.
class YWRefreshControlDelegate {
public:
    virtual ~YWRefreshControlDelegate() = default;
    virtual void didStartRefreshing(YWRefreshControl* /*control*/) {}
    virtual void didEndRefreshing(YWRefreshControl* /*control*/) {}
    virtual void didReachBottom(YWRefreshControl* /*control*/) {}
};
