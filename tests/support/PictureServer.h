#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP server of pictures, on 127.0.0.1 and a free port:
//   /pic/<anything>      a 4x3 PNG (a JPEG when the path ends ".jpg"), 200
//   /avatar/<anything>   a 128x128 PNG, 200
//   /missing.png         404 with a good picture as its body
//   /gone.png            404, no body
//   /error.png           500, a text that is no picture
//   /corrupt.png         200, bytes that are no picture
//   /empty.png           200, no body
//   /wide.png            a 4097x1 PNG (one side over the limit)
//   /huge.png            a 2100x2100 PNG (too many pixels)
//   /padded.png          a good PNG followed by 8 MiB of padding (too many bytes)
// It counts the requests of every path.
class PictureServer {
public:
    PictureServer();
    ~PictureServer();

    std::string url(const std::string& path) const;
    int hits(const std::string& path) const;
    int totalHits() const;

    static std::vector<char> pngBytes(int width, int height);
    static std::vector<char> jpegBytes(int width, int height);

private:
    void serve(const std::string& path, httplib::Response& res, int status, const std::vector<char>& body);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::vector<char> png_;
    std::vector<char> jpeg_;
    std::vector<char> wide_;
    std::vector<char> avatar_;
    std::vector<char> padded_;
};
