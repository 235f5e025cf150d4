#pragma once

class ZQOwnerListView;

// The table scene sends the banker-queue requests that the list's buttons ask for.
class ZQOwnerListViewDelegate {
public:
    virtual ~ZQOwnerListViewDelegate() = default;
    virtual void didPressRegister(ZQOwnerListView* /*list*/) {}
    virtual void didPressUnregister(ZQOwnerListView* /*list*/) {}
};
