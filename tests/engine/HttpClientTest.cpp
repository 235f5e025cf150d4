/*
 * Tests the HTTP client against a real server that listens on the loopback address from a thread
 * of its own. A request given to send is answered in a later frame: its callback runs on the main
 * thread while the Director steps, so the tests step frames until the callback has filled an
 * Answer. Reference counts are checked on the way, since the client holds a request until it has
 * been delivered or the client is destroyed. The last test puts a transport in front of the
 * network.
 */
#include "engine/platform/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/scene/Director.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <thread>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::RefPtr;

namespace {

// What a callback saw, copied out because the tests look at it after the callback has returned. A
// code of -1 means no answer yet; 0 can't serve for that, as it is the code of a request that
// failed without an HTTP status.
struct Answer {
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    void* userData = nullptr;
    std::thread::id thread;
};

// A port on 127.0.0.1 that nothing listens on.
int closedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The port field was left at zero, so bind lets the system choose a free port and getsockname
    // reads back which one. The socket never listens and is closed before the number is used, so a
    // connection to it is refused.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Swallows the log lines, which the failing requests would otherwise print.
        engine::setLogCapture([](const std::string&) {});
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Repeats the parameter and the header, so a test can tell whose answer it got: i=4
            // with the header 12 gives "get 4 12".
            res.set_content("get " + req.get_param_value("i") + " " + req.get_header_value("X-Zq"), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("post " + req.body + " " + req.get_header_value("X-Zq"), "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the read timeout of 1 second that one test sets, yet short enough to
            // arrive under the default timeout in another.
            std::this_thread::sleep_for(std::chrono::milliseconds(1800));
            res.set_content("late", "text/plain");
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // Leads out of HTTP to a local file, which the client must not follow.
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello");
        });
        // Binding comes before the thread starts, so the port is known to url and a failure stops
        // the test here.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // The call blocks until the server is stopped, hence the thread. SetUp then waits for it
        // to run, so that no test sends too early.
        serverThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mainThread = std::this_thread::get_id();
    }

    void TearDown() override {
        // The order matters: the client goes while the server is still up, and the server is
        // stopped before the join, which would otherwise wait forever. The log is given back last,
        // so lines from the shutdown stay hidden too.
        HttpClient::setTransport(nullptr);
        HttpClient::destroyInstance();
        engine::Director::getInstance()->reset();
        server.stop();
        serverThread.join();
        engine::setLogCapture(nullptr);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    RefPtr<HttpRequest> makeRequest(const std::string& target, Answer* answer,
                                    HttpRequest::Type type = HttpRequest::Type::GET) {
        RefPtr<HttpRequest> request(new HttpRequest());
        // The new request starts with one reference and RefPtr adds its own; giving up the first
        // leaves RefPtr as the only owner. The tests count on this when they expect 1 after
        // delivery.
        request->release();
        request->setUrl(target);
        request->setRequestType(type);
        // Only the pointer is captured, so the Answer must outlive the delivery or the client.
        request->setResponseCallback([answer](HttpClient*, HttpResponse* response) {
            answer->succeed = response->isSucceed();
            answer->code = response->getResponseCode();
            answer->body = response->getResponseDataString();
            answer->error = response->getErrorBuffer();
            answer->tag = response->getHttpRequest()->getTag();
            answer->userData = response->getHttpRequest()->getUserData();
            answer->thread = std::this_thread::get_id();
        });
        return request;
    }

    // Steps frames (as the host does) until the condition holds or the time is up.
    bool runFramesUntil(const std::function<bool()>& done, double seconds = 10) {
        // A steady clock, so a change of the system time can't cut the wait short or stretch it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Callbacks run inside this call. The condition is tested between frames, never in the
            // middle of a delivery.
            engine::Director::getInstance()->mainLoop(1 / 60.f);
            // Gives the network side time to work instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::thread::id mainThread;
};

TEST_F(HttpClientTest, GoodAnswerArrivesOnTheMainThread) {
    Answer answer;
    int marker = 0;
    RefPtr<HttpRequest> request = makeRequest(url("/hello"), &answer);
    request->setTag("avatar");
    request->setUserData(&marker);
    // No frame has run yet, so the count of 2 below is RefPtr's reference and the client's.
    HttpClient::getInstance()->send(request.get());
    EXPECT_EQ(request->getReferenceCount(), 2u) << "held until its callback ran";

    ASSERT_TRUE(runFramesUntil([&] { return answer.code != -1; }));
    EXPECT_TRUE(answer.succeed);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "hello");
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.tag, "avatar");
    EXPECT_EQ(answer.userData, &marker);
    EXPECT_EQ(answer.thread, mainThread);
    // The wait ends after the frame that ran the callback, so the client must let go of the
    // request within that same frame.
    EXPECT_EQ(request->getReferenceCount(), 1u);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    Answer answer;
    RefPtr<HttpRequest> request = makeRequest(url("/echo"), &answer, HttpRequest::Type::POST);
    request->setHeaders({"X-Zq: 7"});
    std::string body = "a=1&b=\xC4\x91";
    request->setRequestData(body.data(), body.size());
    HttpClient::getInstance()->send(request.get());
    // Sending fixes the body: the server must get the bytes from before this change. The expected
    // text also shows that bytes outside ASCII pass through as they are and that the header's
    // value follows them.
    body = "changed after send";
    request->setRequestData(body.data(), body.size());
    ASSERT_TRUE(runFramesUntil([&] { return answer.code != -1; }));
    EXPECT_EQ(answer.body, "post a=1&b=\xC4\x91 7");
}

TEST_F(HttpClientTest, FailuresAreReportedNotSucceeded) {
    struct Case {
        std::string target;
        long code;
    };
    // The code is the HTTP status if one arrived and 0 if none did, as with a refused connection,
    // a file address or an empty one. The redirect to a file keeps its own 302, because it isn't
    // followed.
    std::vector<Case> cases = {
        {url("/missing"), 404},
        {"http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/hello", 0},
        {"file:///etc/hostname", 0},
        {url("/to-file"), 302},
        {"", 0},
    };
    for (const Case& c : cases) {
        // Made anew for each case so that the code starts at -1 and the wait can't end on the
        // answer before.
        Answer answer;
        RefPtr<HttpRequest> request = makeRequest(c.target, &answer);
        HttpClient::getInstance()->send(request.get());
        ASSERT_TRUE(runFramesUntil([&] { return answer.code != -1; })) << c.target;
        EXPECT_FALSE(answer.succeed) << c.target;
        EXPECT_EQ(answer.code, c.code) << c.target;
        EXPECT_NE(answer.error, "") << c.target;
        EXPECT_EQ(answer.thread, mainThread) << c.target;
        EXPECT_EQ(request->getReferenceCount(), 1u) << c.target;
    }
}

TEST_F(HttpClientTest, RedirectsWithinHttpAreFollowed) {
    Answer answer;
    // The server redirects to /hello, and the callback gets only the final answer, not the
    // redirect.
    RefPtr<HttpRequest> request = makeRequest(url("/to-hello"), &answer);
    HttpClient::getInstance()->send(request.get());
    ASSERT_TRUE(runFramesUntil([&] { return answer.code != -1; }));
    EXPECT_TRUE(answer.succeed);
    EXPECT_EQ(answer.body, "hello");
}

TEST_F(HttpClientTest, SlowAnswerTimesOutWithoutHoldingOthersBack) {
    // Shorter than the 1.8 seconds the slow path takes. The setting stays with this client, which
    // TearDown destroys.
    HttpClient::getInstance()->setTimeoutForRead(1);
    Answer slow;
    Answer quick;
    RefPtr<HttpRequest> slowRequest = makeRequest(url("/slow"), &slow);
    RefPtr<HttpRequest> quickRequest = makeRequest(url("/hello"), &quick);
    // The slow request goes first, so the quick one can overtake it only if requests don't wait
    // for each other.
    HttpClient::getInstance()->send(slowRequest.get());
    HttpClient::getInstance()->send(quickRequest.get());

    ASSERT_TRUE(runFramesUntil([&] { return quick.code != -1; }));
    EXPECT_EQ(slow.code, -1) << "the quick answer came first";
    ASSERT_TRUE(runFramesUntil([&] { return slow.code != -1; }));
    EXPECT_FALSE(slow.succeed);
    // The time ran out before a status came, so the code is 0 and the reason is in the error text.
    EXPECT_EQ(slow.code, 0);
    EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
}

TEST_F(HttpClientTest, SlowAnswerWithinTheTimeoutArrives) {
    Answer slow;
    RefPtr<HttpRequest> request = makeRequest(url("/slow"), &slow);
    // No timeout is set, so this shows that the default leaves room for an answer after 1.8
    // seconds.
    HttpClient::getInstance()->send(request.get());
    ASSERT_TRUE(runFramesUntil([&] { return slow.code != -1; }));
    EXPECT_TRUE(slow.succeed);
    EXPECT_EQ(slow.body, "late");
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    constexpr int kCount = 50;
    // Sized up front because the callbacks keep pointers to the elements; a vector that grew could
    // move them.
    std::vector<Answer> answers(kCount);
    std::vector<RefPtr<HttpRequest>> requests;
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(makeRequest(url("/echo?i=" + std::to_string(i)), &answers[i]));
        // Parameter and header differ for all but the first request, so a body such as "get 4 12"
        // proves that both came from request 4.
        requests.back()->setHeaders({"X-Zq: " + std::to_string(i * 3)});
        HttpClient::getInstance()->send(requests.back().get());
    }
    ASSERT_TRUE(runFramesUntil([&] {
        // Waits for all of them, with 30 seconds instead of the usual 10.
        return std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.code != -1; });
    }, 30));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(answers[i].succeed) << i;
        EXPECT_EQ(answers[i].body, "get " + std::to_string(i) + " " + std::to_string(i * 3));
        EXPECT_EQ(answers[i].thread, mainThread);
        EXPECT_EQ(requests[i]->getReferenceCount(), 1u);
    }
}

TEST_F(HttpClientTest, ShutdownReleasesUnansweredRequestsWithoutCallingThem) {
    Answer slow;
    Answer done;
    RefPtr<HttpRequest> slowRequest = makeRequest(url("/slow"), &slow);
    RefPtr<HttpRequest> doneRequest = makeRequest(url("/hello"), &done);
    HttpClient::getInstance()->send(slowRequest.get());
    HttpClient::getInstance()->send(doneRequest.get());
    // Let the quick one complete on the worker, but run no frame: its delivery is still queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Catches one request still waiting for its server and one whose answer is ready but
    // undelivered. Both must be released by the time this returns, which the two counts of 1
    // check.
    HttpClient::destroyInstance();
    EXPECT_EQ(slowRequest->getReferenceCount(), 1u);
    EXPECT_EQ(doneRequest->getReferenceCount(), 1u);
    // A delivery left in the queue would run in one of these frames and change a code from -1.
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(1 / 60.f);
    EXPECT_EQ(slow.code, -1);
    EXPECT_EQ(done.code, -1);

    Answer again;
    RefPtr<HttpRequest> request = makeRequest(url("/hello"), &again);
    // Asking for the instance again after the shutdown gives a client that works.
    HttpClient::getInstance()->send(request.get());
    ASSERT_TRUE(runFramesUntil([&] { return again.code != -1; }));
    EXPECT_TRUE(again.succeed);
}

TEST_F(HttpClientTest, ThrowingCallbackDoesNotStopOtherDeliveries) {
    Answer answer;
    RefPtr<HttpRequest> throwing = makeRequest(url("/hello"), &answer);
    // Replaces the callback that would fill the Answer, so only the normal request can write to
    // it.
    throwing->setResponseCallback([](HttpClient*, HttpResponse*) { throw std::runtime_error("boom"); });
    RefPtr<HttpRequest> normal = makeRequest(url("/hello"), &answer);
    HttpClient::getInstance()->send(throwing.get());
    HttpClient::getInstance()->send(normal.get());
    // Waits for both: the filled Answer shows that the normal callback ran, and the count of 1
    // that the throwing request was released in spite of its exception.
    ASSERT_TRUE(runFramesUntil([&] { return answer.code != -1 && throwing->getReferenceCount() == 1; }));
    EXPECT_TRUE(answer.succeed);
}

// The scripted peer of the desktop host answers picture downloads this way.
TEST_F(HttpClientTest, ATransportAnswersInPlaceOfTheNetworkAndDeclinesTheRest) {
    std::vector<std::string> asked;
    // An answer with a value takes the place of the network, and an empty one passes the request
    // on. The names under .invalid are reserved and never resolve, so their answers can only come
    // from here.
    HttpClient::setTransport([&asked](const HttpRequest& request) -> std::optional<HttpClient::TransportAnswer> {
        asked.push_back(request.getUrl());
        if (request.getUrl() == "http://pictures.invalid/a.png") return HttpClient::TransportAnswer{200, {'p', 'n'}};
        if (request.getUrl() == "http://pictures.invalid/gone.png") return HttpClient::TransportAnswer{404, {}};
        return std::nullopt;
    });
    Answer served, missing, network;
    RefPtr<HttpRequest> picture = makeRequest("http://pictures.invalid/a.png", &served);
    RefPtr<HttpRequest> gone = makeRequest("http://pictures.invalid/gone.png", &missing);
    RefPtr<HttpRequest> other = makeRequest(url("/hello"), &network);
    HttpClient::getInstance()->send(picture.get());
    HttpClient::getInstance()->send(gone.get());
    HttpClient::getInstance()->send(other.get());
    // Even an answer the transport has at once waits for a frame, so callers needn't expect their
    // callback inside send.
    EXPECT_EQ(served.code, -1) << "answered in a later frame, not inside send";
    ASSERT_TRUE(runFramesUntil([&] { return served.code != -1 && missing.code != -1 && network.code != -1; }));
    EXPECT_TRUE(served.succeed);
    EXPECT_EQ(served.body, "pn");
    EXPECT_EQ(served.thread, mainThread);
    EXPECT_FALSE(missing.succeed);
    // A status from the transport is judged like one from a server: 404 is a failure, and the
    // client makes the error text from it.
    EXPECT_EQ(missing.error, "HTTP status 404");
    EXPECT_EQ(network.body, "hello");
    // The declined request was put to the transport as well, which makes three.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(picture->getReferenceCount(), 1u);

    // Later requests go straight to the network, so the list of asked addresses stays at 3. The
    // transport also writes to a local vector and has to be gone before that is.
    HttpClient::setTransport(nullptr);
    Answer direct;
    RefPtr<HttpRequest> again = makeRequest(url("/hello"), &direct);
    HttpClient::getInstance()->send(again.get());
    ASSERT_TRUE(runFramesUntil([&] { return direct.code != -1; }));
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
