#pragma once

class ZQBatchDownload;

// Told how a batch download's run goes: started, progress from 0 to 1, finished, or failed.
class ZQBatchDownloadDelegate {
public:
    virtual ~ZQBatchDownloadDelegate() = default;

    virtual void didStartDownloading(ZQBatchDownload* /*batch*/) {}
    virtual void updateDowloadProgress(ZQBatchDownload* /*batch*/, float /*progress*/) {}
    virtual void didFinishDownloading(ZQBatchDownload* /*batch*/) {}
    virtual void errorWhenDownload(ZQBatchDownload* /*batch*/) {}
};
