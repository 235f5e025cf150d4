/*
 * Receives taps from the owner's pop-up buttons; a handler not overridden does nothing.
 */
#pragma once

class ZQOwnerBtnsGroupView;

class ZQOwnerBtnsGroupViewDelegate {
public:
    virtual ~ZQOwnerBtnsGroupViewDelegate() = default;
    virtual void didTapInfo(ZQOwnerBtnsGroupView* /*view*/) {}
    virtual void didTapKick(ZQOwnerBtnsGroupView* /*view*/) {}
};
