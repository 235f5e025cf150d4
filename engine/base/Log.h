#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style diagnostics. Lines go to standard error unless a capture hook is set (tests and the
// host install one). Safe to call from any thread. Never pass outside text as the format.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogCapture = std::function<void(const std::string& line)>;
// Replaces the hook; an empty hook restores standard error. Returns the previous hook.
LogCapture setLogCapture(LogCapture capture);

}  // namespace engine
