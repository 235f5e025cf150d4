#pragma once

#include "engine/platform/HttpClient.h"
#include "host/platform/HostPlatformThread.h"
#include "host/platform/PeerAnswer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zqhost {

// The desktop platform layer's scriptable peer: it receives every outgoing envelope (as the
// registered platform sink) and answers through its own platform thread, like the device would:
// socket requests by request name, HTTP posts by path, device queries from its configuration,
// socket open/auth/close reports and pushes, immediately or on the peer's simulated clock.
//
// Scenario (every member optional):
// {
//   "device":   {"device_identifier", "app_version", "device_code", "device_type", "geo_target",
//                "facebook": null | {"access_token", "user_id", "username", "avatar"}},
//   "socket":   {"open": true, "auth": answer},        // answer of "startSocketConnection" / "authSocket"
//   "requests": {"<request name>": answer | [answer, ...]},   // a list is used in turn, the last repeats
//               or {"by": "<parameter>", "answers": {"<its value>": answer | [answer, ...]}}
//               (the answer by a parameter of the request, e.g. "room_id"; a number as its text;
//               "*" answers any other value)
//   "http":     {"<path>": answer | [answer, ...]},
//   "pushes":   [{"after": seconds, "method": "...", "data": ...}],   // on the peer clock (advance)
//   "store":    {"IAP_STATUS": "...", "IAP_MSG": "...", "IAP_ITEM_ID": "...", "IAP_SIGN_DATA": "..."}
// }
// answer = {"response": ..., "error": ..., "pushes": [{"method", "data"}]}
//
// Thread use: the sink side runs on the engine thread; configuration calls may come from any
// thread; deliveries happen on the peer's thread. Everything shared is under one lock.
class ScriptedPeer {
public:
    // Computes the answer of one request from its parameters; nullopt sends no answer.
    using AnswerFunction = std::function<std::optional<PeerAnswer>(const nlohmann::json& params)>;
    // The answer to a picture download by the picture's path under the picture address; nullopt
    // leaves the download to the network.
    using PictureFunction = std::function<std::optional<engine::HttpClient::TransportAnswer>(const std::string& path)>;

    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // Becomes (or stops being) the bridge's platform sink, and the picture server when there is one.
    void attach();
    void detach();

    void loadScenario(const nlohmann::json& scenario);

    // --- scripted answers ---
    void setAnswer(const std::string& requestName, const PeerAnswer& answer);
    void setAnswers(const std::string& requestName, const std::vector<PeerAnswer>& answers);
    void setAnswerFunction(const std::string& requestName, AnswerFunction function);
    // The answers by the value of one parameter of the request ({"<value>": answer | [answer, ...]}).
    void setKeyedAnswers(const std::string& requestName, const std::string& parameter, const nlohmann::json& byValue);
    void setHttpAnswer(const std::string& path, const PeerAnswer& answer);
    void setDevice(const nlohmann::json& device);
    void setStoreAnswer(const nlohmann::json& store);
    // Whether "startSocketConnection" is answered by an open report (default true).
    void setOpensOnConnect(bool opens);
    // The answer of "authSocket"; without one the authentication goes unanswered.
    void setAuthAnswer(const PeerAnswer& answer);

    // --- picture downloads ---
    // While attached, the engine HTTP client's GET requests for addresses under `baseUrl` + "/" are
    // answered by `pictures` (through the client's transport seam, main thread); others go out.
    void servePictures(const std::string& baseUrl, PictureFunction pictures);

    // --- reports and pushes, delivered through the peer's thread ---
    void reportSocketOpen();
    void reportSocketAuth(const nlohmann::json& response, const nlohmann::json& error);
    void reportSocketClose(const nlohmann::json& closeData = nlohmann::json());
    void reportSocketException(const nlohmann::json& error);
    void push(const std::string& method, const nlohmann::json& data);
    void schedulePush(double afterSeconds, const std::string& method, const nlohmann::json& data);
    // Moves the peer's clock on and sends the scheduled pushes that fall due, in time order.
    void advance(double seconds);
    // An incoming message whose params are sent as given (texts, as the device sends them).
    void deliver(const std::string& name, const nlohmann::json& params);
    void deliverText(const std::string& envelope);
    void waitIdle();

    // --- what the client sent ---
    std::vector<nlohmann::json> getOutgoing() const;
    std::vector<nlohmann::json> getOutgoing(const std::string& name) const;
    // The "sendRequestBySocket" envelopes' parameters whose "method" is requestName.
    std::vector<nlohmann::json> getSentRequests(const std::string& requestName) const;
    void clearOutgoing();
    // Writes every envelope, both ways, to the log with secrets masked.
    void setTrace(bool trace) { trace_ = trace; }

    // The engine thread's wall-clock time so far in the peer's own work, in milliseconds: taking the
    // client's envelopes and answering its picture downloads (engine thread only).
    double getEngineThreadMs() const { return engineThreadMs_; }
    // Runs host work that falls inside a frame on the engine thread (a stand-in drawn for the
    // texture cache) and counts it in getEngineThreadMs(), as the peer's own work is counted; work
    // run inside other host work is counted once, with it.
    template <class Work>
    auto asHostWork(Work&& work) -> decltype(work()) {
        struct Count {
            double& total;
            int& depth;
            std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
            Count(double& counted, int& running) : total(counted), depth(running) { ++depth; }
            ~Count() {
                if (--depth > 0) return;
                total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
        } count{engineThreadMs_, hostWorkDepth_};
        return work();
    }

private:
    struct ScheduledPush {
        std::string method;
        nlohmann::json data;
    };

    void receive(const std::string& envelope);
    void answer(const std::string& name, const nlohmann::json& params);
    void answerSocketRequest(const nlohmann::json& params);
    void answerHttpRequest(const nlohmann::json& params);
    void answerDeviceQuery(const std::string& name);
    std::optional<PeerAnswer> takeAnswer(std::map<std::string, std::deque<PeerAnswer>>& table, const std::string& key);
    void sendAnswer(const char* messageName, const std::string& requestId, const PeerAnswer& answer);
    void send(const std::string& name, const nlohmann::json& params);
    std::optional<engine::HttpClient::TransportAnswer> answerPicture(const engine::HttpRequest& request);

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<PeerAnswer>> answers_;
    std::map<std::string, AnswerFunction> answerFunctions_;
    std::map<std::string, std::deque<PeerAnswer>> httpAnswers_;
    nlohmann::json device_ = nlohmann::json::object();
    nlohmann::json store_;
    bool opensOnConnect_ = true;
    std::optional<PeerAnswer> authAnswer_;
    // By due time on the peer clock.
    std::multimap<double, ScheduledPush> scheduled_;
    double clock_ = 0;
    std::vector<nlohmann::json> outgoing_;
    std::atomic<bool> trace_{false};
    bool attached_ = false;
    // Main thread only.
    std::string pictureBase_;
    PictureFunction pictures_;
    double engineThreadMs_ = 0;
    int hostWorkDepth_ = 0;
    HostPlatformThread thread_;
};

}  // namespace zqhost
