#pragma once

class ZQProgressView;

class ZQProgressViewDelegate {
public:
    virtual ~ZQProgressViewDelegate() = default;
    // The download has finished; the view removes itself right after.
    virtual void didFinishDownloading(ZQProgressView* /*progressView*/) {}
};
