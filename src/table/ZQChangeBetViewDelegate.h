/*
 * Carries the bet chooser's outcome to its owner; both calls default to nothing.
 */
#pragma once

class ZQChangeBetView;

class ZQChangeBetViewDelegate {
public:
    virtual ~ZQChangeBetViewDelegate() = default;
    virtual void didChangeBet(ZQChangeBetView* /*view*/, int64_t /*bet*/) {}
    virtual void didCancel(ZQChangeBetView* /*view*/) {}
};
