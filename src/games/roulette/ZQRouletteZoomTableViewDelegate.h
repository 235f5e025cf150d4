#pragma once

class ZQRouletteZoomTableView;

class ZQRouletteZoomTableViewDelegate {
public:
    // The player closed the zoom table with its back button; it hides right after.
    virtual void zoomTableViewDidClose(ZQRouletteZoomTableView* /*zoomTable*/) {}

protected:
    ~ZQRouletteZoomTableViewDelegate() = default;
};
