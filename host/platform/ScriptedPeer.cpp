/*
 * Plays the platform side of the client's bridge from a script. An envelope from the client enters
 * through the sink at receive, is recorded, and answer picks the reply by message name. Replies
 * and pushes go through send and deliverText to thread_, which hands them to the client in order.
 * mutex_ guards the script, the records and the clock, and is let go before a reply is posted.
 * Call servePictures before attach, which installs the picture transport just when a picture
 * function is set.
 */
#include "host/platform/ScriptedPeer.h"

#include "bridge/NDKHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpRequest.h"
#include "util/ZQJson.h"
#include "util/ZQLogMask.h"

#include <algorithm>
#include <memory>

using json = nlohmann::json;

namespace zqhost {

namespace {

// Read key by key through deviceText, so a scenario's device may give just the fields it cares
// about.
const json& defaultDevice() {
    static const json device = {{"device_identifier", "desktop-device"},
                                {"app_version", "1.0.0"},
                                {"device_code", "desktop"},
                                {"device_type", "desktop"},
                                {"geo_target", "VN"},
                                {"facebook", nullptr}};
    return device;
}

// Stands in as a whole for a store answer that is not an object; unlike the device, a given store
// is not filled up with these fields.
const json& defaultStoreAnswer() {
    static const json store = {{"IAP_STATUS", "failed"}, {"IAP_MSG", "The store is not available"}};
    return store;
}

// What a scenario gives for a request: one answer, or a list used in turn.
std::deque<PeerAnswer> scriptedAnswers(const json& scripted) {
    // An empty list gives no answers, which takeAnswer treats like an unknown request. Anything
    // that is not a list gives exactly one answer.
    std::deque<PeerAnswer> answers;
    if (scripted.is_array()) {
        for (const json& item : scripted) {
            answers.push_back(PeerAnswer::fromJson(item));
        }
    } else {
        answers.push_back(PeerAnswer::fromJson(scripted));
    }
    return answers;
}

// {"by": "<parameter>", "answers": {"<its value>": answer | [answer, ...]}}: the answer depends on a
// parameter of the request.
bool isAnswersByParameter(const json& scripted) {
    return scripted.is_object() && scripted.contains("by");
}

// A list is used in turn; its last answer repeats.
PeerAnswer nextAnswer(std::deque<PeerAnswer>& answers) {
    // The list must not be empty; callers check that first. [A, B] gives A, then B on every later
    // call.
    PeerAnswer answer = answers.front();
    if (answers.size() > 1) answers.pop_front();
    return answer;
}

std::string deviceText(const json& device, const char* key) {
    return ZQJson::getString(device, key, ZQJson::getString(defaultDevice(), key));
}

}  // namespace

ScriptedPeer::ScriptedPeer() = default;

// The sink and the transport capture this, so they have to be removed before the members go away.
ScriptedPeer::~ScriptedPeer() {
    detach();
}

void ScriptedPeer::attach() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        attached_ = true;
        NDKHelper::setPlatformSink([this](const std::string& envelope) { asHostWork([&] { receive(envelope); }); });
    }
    if (pictures_) {
        engine::HttpClient::setTransport(
            [this](const engine::HttpRequest& request) { return asHostWork([&] { return answerPicture(request); }); });
    }
}

void ScriptedPeer::detach() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A repeated detach stops here, so the destructor after an explicit detach leaves alone a
        // sink that another peer has set in between.
        if (!attached_) {
            return;
        }
        attached_ = false;
    }
    NDKHelper::setPlatformSink(nullptr);
    if (pictures_) engine::HttpClient::setTransport(nullptr);
}

void ScriptedPeer::servePictures(const std::string& baseUrl, PictureFunction pictures) {
    // The added slash keeps a base ending in pics from matching pics2/a.png, so baseUrl is given
    // without a slash at its end.
    pictureBase_ = baseUrl + "/";
    pictures_ = std::move(pictures);
}

std::optional<engine::HttpClient::TransportAnswer> ScriptedPeer::answerPicture(const engine::HttpRequest& request) {
    const std::string& url = request.getUrl();
    if (request.getRequestType() != engine::HttpRequest::Type::GET || url.compare(0, pictureBase_.size(), pictureBase_) != 0) {
        return std::nullopt;
    }
    const std::string path = url.substr(pictureBase_.size());
    // The function gets the part after the base, such as a/b.png, and may itself decline with
    // nullopt.
    std::optional<engine::HttpClient::TransportAnswer> answer = pictures_(path);
    if (trace_ && answer) {
        engine::log("picture %s: %ld, %zu bytes", path.c_str(), answer->responseCode, answer->data.size());
    }
    return answer;
}

// Answers replace earlier ones under the same name while other names stay, and pushes are added to
// those already scheduled. No lock spans the whole load, since the setters called here lock mutex_
// themselves and it is not recursive.
void ScriptedPeer::loadScenario(const json& scenario) {
    if (ZQJson::isObjectMember(scenario, "device")) {
        setDevice(scenario.at("device"));
    }
    const json& socket = ZQJson::getObject(scenario, "socket");
    setOpensOnConnect(ZQJson::getBool(socket, "open", true));
    if (ZQJson::has(socket, "auth")) {
        setAuthAnswer(PeerAnswer::fromJson(socket.at("auth")));
    }
    const json& requests = ZQJson::getObject(scenario, "requests");
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        // Checked first because scriptedAnswers would read such an object as a single plain
        // answer.
        if (isAnswersByParameter(it.value())) {
            setKeyedAnswers(it.key(), ZQJson::getString(it.value(), "by"), ZQJson::getObject(it.value(), "answers"));
            continue;
        }
        std::deque<PeerAnswer> answers = scriptedAnswers(it.value());
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[it.key()] = std::move(answers);
    }
    const json& http = ZQJson::getObject(scenario, "http");
    for (auto it = http.begin(); it != http.end(); ++it) {
        // There is no by-parameter form for HTTP: an object with "by" is read as a plain answer
        // here.
        std::deque<PeerAnswer> answers = scriptedAnswers(it.value());
        std::lock_guard<std::mutex> lock(mutex_);
        httpAnswers_[it.key()] = std::move(answers);
    }
    for (const json& push : ZQJson::getArray(scenario, "pushes")) {
        schedulePush(ZQJson::getNumber(push, "after"), ZQJson::getString(push, "method"),
                     push.is_object() && push.contains("data") ? push.at("data") : json());
    }
    if (ZQJson::isObjectMember(scenario, "store")) {
        setStoreAnswer(scenario.at("store"));
    }
}

void ScriptedPeer::setKeyedAnswers(const std::string& requestName, const std::string& parameter, const json& byValue) {
    struct Lists {
        std::mutex mutex;
        std::map<std::string, std::deque<PeerAnswer>> byValue;
    };
    // Shared, because answerSocketRequest copies the function before each call: with the lists
    // held by value, every copy would start again at the first answer. They need their own mutex
    // since the function runs after mutex_ is released.
    auto lists = std::make_shared<Lists>();
    for (auto it = byValue.begin(); it != byValue.end(); ++it) {
        lists->byValue[it.key()] = scriptedAnswers(it.value());
    }
    setAnswerFunction(requestName, [lists, parameter](const json& params) -> std::optional<PeerAnswer> {
        std::lock_guard<std::mutex> lock(lists->mutex);
        auto list = lists->byValue.find(PeerAnswer::parameterText(params, parameter));
        // With {"1": [A, B], "*": C}, value 1 gives A and from then on B, and value 7 gives C. A
        // value listed with an empty list stays unanswered and does not fall back to "*".
        if (list == lists->byValue.end()) list = lists->byValue.find("*");
        if (list == lists->byValue.end() || list->second.empty()) return std::nullopt;
        return nextAnswer(list->second);
    });
}

void ScriptedPeer::setAnswer(const std::string& requestName, const PeerAnswer& answer) {
    setAnswers(requestName, {answer});
}

void ScriptedPeer::setAnswers(const std::string& requestName, const std::vector<PeerAnswer>& answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces the whole list, so its turn starts over; an empty vector leaves the request
    // unanswered.
    answers_[requestName] = std::deque<PeerAnswer>(answers.begin(), answers.end());
}

// A function takes precedence over a list under the same name, and setting a list later does not
// remove it.
void ScriptedPeer::setAnswerFunction(const std::string& requestName, AnswerFunction function) {
    std::lock_guard<std::mutex> lock(mutex_);
    answerFunctions_[requestName] = std::move(function);
}

void ScriptedPeer::setHttpAnswer(const std::string& path, const PeerAnswer& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    httpAnswers_[path] = std::deque<PeerAnswer>{answer};
}

void ScriptedPeer::setDevice(const json& device) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Anything but an object becomes an empty one, so the text fields fall back to defaultDevice.
    device_ = device.is_object() ? device : json::object();
}

void ScriptedPeer::setStoreAnswer(const json& store) {
    std::lock_guard<std::mutex> lock(mutex_);
    store_ = store;
}

void ScriptedPeer::setOpensOnConnect(bool opens) {
    std::lock_guard<std::mutex> lock(mutex_);
    opensOnConnect_ = opens;
}

void ScriptedPeer::setAuthAnswer(const PeerAnswer& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    authAnswer_ = answer;
}

// --- reports --------------------------------------------------------------------------------------

void ScriptedPeer::reportSocketOpen() {
    send("responseReceiveResponseSocketDidOpen", json());
}

void ScriptedPeer::reportSocketAuth(const json& response, const json& error) {
    sendAnswer("responseReceiveResponseSocketDidAuth", "", PeerAnswer{response, error, {}});
}

void ScriptedPeer::reportSocketClose(const json& closeData) {
    // Starts as an object, not null, so a close without data still carries calling_method_params,
    // though empty.
    json params = json::object();
    if (!closeData.is_null()) {
        params["close_data"] = ZQJson::dump(closeData);
    }
    send("responseReceiveResponseSocketDidClose", params);
}

void ScriptedPeer::reportSocketException(const json& error) {
    send("responseReceiveResponseSocketDidReceiveException", {{"error", ZQJson::dump(error)}});
}

void ScriptedPeer::push(const std::string& method, const json& data) {
    // The message is JSON text inside the JSON envelope, so reading it takes two parses.
    send("responseReceiveResponseSocketDidReceiveMessage",
         {{"message", ZQJson::dump(json{{"method", method}, {"data", data}})}});
}

// afterSeconds counts from the current clock_: at clock 5, a push after 2 is due at 7. Even one
// with no delay waits for the next advance.
void ScriptedPeer::schedulePush(double afterSeconds, const std::string& method, const json& data) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A push goes after those already due at the same time, so equal times keep their order.
    scheduled_.emplace(clock_ + afterSeconds, ScheduledPush{method, data});
}

void ScriptedPeer::advance(double seconds) {
    std::vector<ScheduledPush> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clock_ += seconds;
        // upper_bound takes in pushes due exactly now: when the clock reaches 3, one due at 3 is
        // sent.
        const auto firstLater = scheduled_.upper_bound(clock_);
        for (auto it = scheduled_.begin(); it != firstLater; ++it) due.push_back(std::move(it->second));
        scheduled_.erase(scheduled_.begin(), firstLater);
    }
    // Sent after unlocking, earliest due time first, even when one large step makes several due.
    for (const ScheduledPush& p : due) {
        push(p.method, p.data);
    }
}

void ScriptedPeer::deliver(const std::string& name, const json& params) {
    send(name, params);
}

void ScriptedPeer::deliverText(const std::string& envelope) {
    if (trace_) {
        engine::log("platform -> %s", ZQLogMask::maskedText(envelope).c_str());
    }
    // Queues the text and returns without waiting for the client to handle it. The text is not
    // checked, so a malformed envelope can be delivered too; masking affects the log alone.
    thread_.post(envelope);
}

void ScriptedPeer::waitIdle() {
    // Must not be called while handling a delivery: on the platform thread it would wait for the
    // very envelope in progress and never return.
    thread_.waitIdle();
}

// --- records --------------------------------------------------------------------------------------

std::vector<json> ScriptedPeer::getOutgoing() const {
    // Returned as a copy, so callers can go through it while new envelopes arrive.
    std::lock_guard<std::mutex> lock(mutex_);
    return outgoing_;
}

std::vector<json> ScriptedPeer::getOutgoing(const std::string& name) const {
    std::vector<json> matching;
    // No lock is taken here: the inner call locks mutex_ itself, and already holding it would
    // deadlock.
    for (const json& envelope : getOutgoing()) {
        if (ZQJson::getString(envelope, "calling_method_name") == name) {
            matching.push_back(envelope);
        }
    }
    return matching;
}

std::vector<json> ScriptedPeer::getSentRequests(const std::string& requestName) const {
    std::vector<json> requests;
    for (const json& envelope : getOutgoing("sendRequestBySocket")) {
        // A copy, because its params text is replaced below by the parsed value; the recorded
        // envelope stays as sent.
        json params = ZQJson::getObject(envelope, "calling_method_params");
        if (ZQJson::getString(params, "method") != requestName) {
            continue;
        }
        if (ZQJson::has(params, "params")) {
            params["params"] = ZQJson::parse(ZQJson::getString(params, "params"));
        }
        requests.push_back(params);
    }
    return requests;
}

void ScriptedPeer::clearOutgoing() {
    std::lock_guard<std::mutex> lock(mutex_);
    outgoing_.clear();
}

// --- the sink side --------------------------------------------------------------------------------

void ScriptedPeer::receive(const std::string& envelope) {
    if (trace_) {
        engine::log("platform <- %s", ZQLogMask::maskedText(envelope).c_str());
    }
    json parsed = ZQJson::parse(envelope);
    // Text that cannot be parsed shows up in the trace but is neither recorded nor answered.
    if (parsed.is_discarded()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before answering, so the request is already listed when its reply reaches the
        // client.
        outgoing_.push_back(parsed);
    }
    const json& params = ZQJson::getObject(parsed, "calling_method_params");
    answer(ZQJson::getString(parsed, "calling_method_name"), params);
}

void ScriptedPeer::answer(const std::string& name, const json& params) {
    if (name == "sendRequestBySocket") {
        answerSocketRequest(params);
    } else if (name == "requestHttp") {
        answerHttpRequest(params);
    } else if (name == "startSocketConnection") {
        bool opens;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            opens = opensOnConnect_;
        }
        if (opens) {
            reportSocketOpen();
        } else {
            // A refused connection is reported as a close with no open before it.
            reportSocketClose();
        }
    } else if (name == "authSocket") {
        std::optional<PeerAnswer> auth;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auth = authAnswer_;
        }
        // Without an auth answer, authSocket gets no reply.
        if (auth) {
            sendAnswer("responseReceiveResponseSocketDidAuth", "", *auth);
        }
    } else if (name == "closeSocket" || name == "logout") {
        // The device's layer ends its socket on logging out as well.
        reportSocketClose();
    } else {
        answerDeviceQuery(name);
    }
}

// table must be one of this object's own maps, as the lock taken here is what guards them. Each
// call may use up a turn, so call it once per request.
std::optional<PeerAnswer> ScriptedPeer::takeAnswer(std::map<std::string, std::deque<PeerAnswer>>& table,
                                                   const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = table.find(key);
    if (it == table.end() || it->second.empty()) {
        return std::nullopt;
    }
    return nextAnswer(it->second);
}

void ScriptedPeer::answerSocketRequest(const json& params) {
    const std::string requestName = ZQJson::getString(params, "method");
    const std::string requestId = ZQJson::getString(params, "requestId");
    AnswerFunction function;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = answerFunctions_.find(requestName);
        if (it != answerFunctions_.end()) {
            // Copied under the lock and called outside it, so the function may use this peer's
            // setters, or even replace itself, without deadlock.
            function = it->second;
        }
    }
    std::optional<PeerAnswer> answer;
    if (function) {
        json requestParams = ZQJson::has(params, "params") ? ZQJson::parse(ZQJson::getString(params, "params")) : json();
        // Missing and unreadable params both reach the function as null. A nullopt from it is
        // final: answers_ is not tried.
        answer = function(requestParams.is_discarded() ? json() : requestParams);
    } else {
        answer = takeAnswer(answers_, requestName);
    }
    if (!answer) {
        if (trace_) {
            engine::log("platform: no scripted answer for %s", requestName.c_str());
        }
        return;
    }
    // The request's own id goes back with the reply, which ties the two together when several
    // requests are open.
    sendAnswer("responseReceiveResponseSocket", requestId, *answer);
}

void ScriptedPeer::answerHttpRequest(const json& params) {
    // Looked up by the whole urlString; an unlisted one gets no reply and, unlike a socket
    // request, no trace line of its own.
    std::optional<PeerAnswer> answer = takeAnswer(httpAnswers_, ZQJson::getString(params, "urlString"));
    if (answer) {
        sendAnswer("responseReceiveResponseHttp", ZQJson::getString(params, "requestId"), *answer);
    }
}

void ScriptedPeer::answerDeviceQuery(const std::string& name) {
    json device;
    json store;
    {
        // Copies let the replies be built and posted without holding the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        device = device_;
        store = store_.is_object() ? store_ : defaultStoreAnswer();
    }
    if (name == "getDeviceIdentifier") {
        send("responseGetDeviceIdentifier", {{"device_identifier", deviceText(device, "device_identifier")}});
    } else if (name == "getAppVersion") {
        send("responseGetAppVersion", {{"app_version", deviceText(device, "app_version")}});
    } else if (name == "getDeviceCodeAndType") {
        send("responseGetDeviceCodeAndType",
             {{"device_code", deviceText(device, "device_code")}, {"device_type", deviceText(device, "device_type")}});
    } else if (name == "showGeoDetail") {
        send("responseGetGeoTarget", {{"geo_target", deviceText(device, "geo_target")}});
    } else if (name == "isLoggedInFacebook") {
        const json& facebook = ZQJson::getObject(device, "facebook");
        // An empty facebook object stands for logged out. The result is the text "0" or "1", not a
        // boolean.
        if (facebook.empty()) {
            send("responseIsLoggedInFacebook", {{"result", "0"}});
            return;
        }
        send("responseIsLoggedInFacebook", {{"result", "1"},
                                            {"access_token", ZQJson::getString(facebook, "access_token")},
                                            {"user_id", ZQJson::getString(facebook, "user_id")},
                                            {"username", ZQJson::getString(facebook, "username")},
                                            {"avatar", ZQJson::getString(facebook, "avatar")}});
    } else if (name == "request_inapp_purchase") {
        // Bypasses sendAnswer, so the store's fields sit directly in the params instead of inside
        // a response text. A name that matches no branch gets no reply.
        send("responseInAppPurchase", store);
    }
}

void ScriptedPeer::sendAnswer(const char* messageName, const std::string& requestId, const PeerAnswer& answer) {
    // An answer with response {"ok": 1} for id 7 gives a requestId of 7 and the response as JSON
    // text; a null response or error leaves its key out.
    json params = json::object();
    if (!requestId.empty()) {
        params["requestId"] = requestId;
    }
    if (!answer.response.is_null()) {
        params["response"] = ZQJson::dump(answer.response);
    }
    if (!answer.error.is_null()) {
        params["error"] = ZQJson::dump(answer.error);
    }
    send(messageName, params);
    // Posted after the reply, and thread_ keeps that order, so the client gets the reply before
    // the pushes that belong to it.
    for (const json& p : answer.pushes) {
        push(ZQJson::getString(p, "method"), p.is_object() && p.contains("data") ? p.at("data") : json());
    }
}

void ScriptedPeer::send(const std::string& name, const json& params) {
    json envelope = {{"calling_method_name", name}};
    // Null leaves the key out, while an empty object is kept.
    if (!params.is_null()) {
        envelope["calling_method_params"] = params;
    }
    deliverText(ZQJson::dump(envelope));
}

}  // namespace zqhost
