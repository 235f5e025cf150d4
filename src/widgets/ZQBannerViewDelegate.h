#pragma once

class ZQBannerView;

// Told what the player did with the top banner; the banner hides itself right after.
class ZQBannerViewDelegate {
public:
    virtual ~ZQBannerViewDelegate() = default;
    virtual void didPressBtn(ZQBannerView* /*banner*/) {}
    virtual void didPressCloseBtn(ZQBannerView* /*banner*/) {}
    virtual void didTapView(ZQBannerView* /*banner*/) {}
};
