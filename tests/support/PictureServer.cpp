/*
 * Serves fixed picture bodies from a background thread and counts requests by path. The
 * constructor prepares the bodies and routes before it starts listening, and they stay unchanged
 * from then on, so handlers read them without a lock. Each handler replies through serve, which
 * updates the hit counts under the mutex because handlers run on worker threads while a test reads
 * the counts from its own.
 */
#include "support/PictureServer.h"

#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

#include <chrono>

namespace {

// The RefPtr holds its own reference, so release() gives back the one that came with `new`;
// without it the image would never be freed.
engine::RefPtr<engine::Image> solidImage(int width, int height) {
    // The cast comes first so that the whole product is computed in size_t: 2100 x 2100 pixels
    // take 17,640,000 bytes.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 0x80);
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    image->initWithRawData(rgba.data(), rgba.size(), width, height, true);
    return image;
}

std::vector<char> asChars(const std::vector<unsigned char>& bytes) {
    return std::vector<char>(bytes.begin(), bytes.end());
}

// Encoded once per run: it is large to build.
const std::vector<char>& hugePng() {
    static const std::vector<char> bytes = PictureServer::pngBytes(2100, 2100);
    return bytes;
}

}  // namespace

std::vector<char> PictureServer::pngBytes(int width, int height) {
    std::vector<unsigned char> out;
    solidImage(width, height)->encodeToPng(out);
    return asChars(out);
}

std::vector<char> PictureServer::jpegBytes(int width, int height) {
    std::vector<unsigned char> out;
    solidImage(width, height)->encodeToJpeg(out);
    return asChars(out);
}

// Members are initialised in the order the class declares them, not the order written here.
// padded_ copies png_, so png_ must stay declared before it.
PictureServer::PictureServer()
    : png_(pngBytes(4, 3)), jpeg_(jpegBytes(4, 3)), wide_(pngBytes(4097, 1)), avatar_(pngBytes(128, 128)), padded_(png_) {
    // The PNG at the front stays whole; 8,388,608 zero bytes follow it.
    padded_.resize(padded_.size() + 8 * 1024 * 1024, '\0');
    // Refers to a static vector, so the handler that captures it by reference can still use it
    // after the constructor returns.
    const std::vector<char>& huge = hugePng();
    server_.Get(R"(/pic/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        // The length check keeps size() - 4 from wrapping below zero. For "/pic/a.jpg", 10
        // characters, the comparison starts at index 6. It is case-sensitive, so ".JPG" gets the
        // PNG.
        bool jpeg = req.path.size() > 4 && req.path.compare(req.path.size() - 4, 4, ".jpg") == 0;
        serve(req.path, res, 200, jpeg ? jpeg_ : png_);
    });
    server_.Get(R"(/avatar/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 200, avatar_);
    });
    server_.Get("/missing.png", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 404, png_);
    });
    server_.Get("/gone.png", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 404, {});
    });
    server_.Get("/error.png", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string text = "Internal Server Error";
        serve(req.path, res, 500, std::vector<char>(text.begin(), text.end()));
    });
    server_.Get("/corrupt.png", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 200, std::vector<char>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    });
    server_.Get("/empty.png", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 200, {});
    });
    server_.Get("/wide.png", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 200, wide_);
    });
    server_.Get("/huge.png", [this, &huge](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 200, huge);
    });
    server_.Get("/padded.png", [this](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res, 200, padded_);
    });
    // More workers than the HTTP client's connections: a worker held by an idle kept-alive
    // connection must not stall the others.
    server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Binding before the thread starts means port_ is already set when url() is first called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until stop(), hence the thread of its own. The constructor then
    // waits until the server runs, so a test can send requests as soon as it has the object.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PictureServer::~PictureServer() {
    // stop() makes the listening call return; joining first would wait forever.
    server_.stop();
    thread_.join();
}

// The inner scope drops the lock before the body is copied into the response. The content type is
// image/png for every reply, the JPEG and the error text included, so a client has to judge the
// bytes.
void PictureServer::serve(const std::string& path, httplib::Response& res, int status, const std::vector<char>& body) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++hits_[path];
    }
    res.status = status;
    res.set_content(body.data(), body.size(), "image/png");
}

std::string PictureServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Looks the path up with find, so asking about a path that was never requested adds no entry.
int PictureServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

// Requests that match no route never reach serve and are not in the sum.
int PictureServer::totalHits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int total = 0;
    for (const auto& entry : hits_) total += entry.second;
    return total;
}
