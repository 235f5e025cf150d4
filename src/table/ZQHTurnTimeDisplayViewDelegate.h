/*
 * Lets the owner of a turn bar follow the seconds left.
 */
#pragma once

class ZQHTurnTimeDisplayView;

class ZQHTurnTimeDisplayViewDelegate {
public:
    virtual ~ZQHTurnTimeDisplayViewDelegate() = default;
    virtual void didUpdateTime(ZQHTurnTimeDisplayView* /*view*/, double /*seconds*/) {}
};
