#pragma once

#include "widgets/ZQModalView.h"

#include "net/ZQBatchDownloadDelegate.h"

#include "engine/base/Ref.h"

class YWLabel;
class ZQBatchDownload;
class ZQExpBarView;
class ZQProgressViewDelegate;

// A modal panel that runs a batch download while it is on screen and shows its progress. When the
// download has finished it tells its delegate and removes itself; when it fails it says so and waits
// for the player to close it (a later display runs the download again over what is still missing).
class ZQProgressView : public ZQModalView, public ZQBatchDownloadDelegate {
public:
    static constexpr const char* kStartKey = "progress_view_start";

    static ZQProgressView* create(const engine::Size& size, ZQBatchDownload* batchDownload);
    bool initWithSizeAndBatchDownload(const engine::Size& size, ZQBatchDownload* batchDownload);
    ~ZQProgressView() override;

    // Not owned.
    void setDelegate(ZQProgressViewDelegate* delegate) { delegate_ = delegate; }
    ZQProgressViewDelegate* getDelegate() const { return delegate_; }
    ZQBatchDownload* getBatchDownload() const { return batchDownload_.get(); }
    ZQExpBarView* getProgressBar() const { return progressBar_; }
    YWLabel* getStatusLabel() const { return statusLabel_; }

    void onEnter() override;
    void onExit() override;

    void didStartDownloading(ZQBatchDownload* batch) override;
    void updateDowloadProgress(ZQBatchDownload* batch, float progress) override;
    void didFinishDownloading(ZQBatchDownload* batch) override;
    void errorWhenDownload(ZQBatchDownload* batch) override;

private:
    void startDownload();
    void showStatus(const std::string& text);
    void releaseBatchDelegate();

    engine::RefPtr<ZQBatchDownload> batchDownload_;
    ZQProgressViewDelegate* delegate_ = nullptr;
    ZQExpBarView* progressBar_ = nullptr;
    YWLabel* statusLabel_ = nullptr;
};
