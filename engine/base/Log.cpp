/*
 * Formats a line and passes it to the installed hook, or to standard error without one. One mutex
 * guards the hook.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

std::mutex& logMutex() {
    // Built on first use, so logging also works while other files' statics are being initialised.
    static std::mutex mutex;
    return mutex;
}

LogCapture& captureHook() {
    static LogCapture hook;
    return hook;
}

std::string formatLine(const char* format, va_list args) {
    va_list measuring;
    // vsnprintf uses up its argument list, and the text is formatted twice: once to measure, once
    // to write.
    va_copy(measuring, args);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length <= 0) {
        return std::string();
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLine(format, args);
    va_end(args);

    LogCapture hook;
    {
        // Only the copy is made under the lock, so a hook may itself call log() without deadlock.
        std::lock_guard<std::mutex> lock(logMutex());
        hook = captureHook();
    }
    if (hook) {
        hook(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogCapture setLogCapture(LogCapture capture) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogCapture previous = std::move(captureHook());
    captureHook() = std::move(capture);
    return previous;
}

}  // namespace engine
