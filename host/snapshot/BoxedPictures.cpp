/*
 * Collects names in one process-wide sorted set behind a mutex, and hands them out as a copy that
 * stays valid while other threads add more.
 */
#include "host/snapshot/BoxedPictures.h"

#include <mutex>
#include <set>

namespace zqhost {

namespace {

struct Record {
    std::mutex lock;
    std::set<std::string> names;
};

Record& record() {
    // Built on first use, which C++ guards against threads arriving together.
    static Record boxed;
    return boxed;
}

}  // namespace

void BoxedPictures::note(const std::string& name) {
    std::lock_guard<std::mutex> hold(record().lock);
    record().names.insert(name);
}

std::vector<std::string> BoxedPictures::names() {
    std::lock_guard<std::mutex> hold(record().lock);
    return std::vector<std::string>(record().names.begin(), record().names.end());
}

void BoxedPictures::forget() {
    std::lock_guard<std::mutex> hold(record().lock);
    record().names.clear();
}

}  // namespace zqhost
