#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A web page area. Nothing is fetched here: the view keeps the address it was told to load.
class WebView : public Node {
public:
    static WebView* create();

    void loadURL(const std::string& url);
    // The last address given to loadURL ("" before the first).
    const std::string& getURL() const { return url_; }
    int getLoadCount() const { return loadCount_; }
    void reload() { ++loadCount_; }

private:
    std::string url_;
    int loadCount_ = 0;
};

}  // namespace engine
