#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A writable folder of the target's own for the run, in memory where there is such a place (every
// write of the settings store is synced to disk), removed when the run ends.
inline std::string makeFuzzFolder(const std::string& name) {
    static std::string made;
    for (const char* parent : {"/dev/shm/", "/tmp/"}) {
        std::string pattern = parent + name + "-XXXXXX";
        if (mkdtemp(pattern.data())) {
            made = pattern + "/";
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(made, ignored);
            });
            return made;
        }
    }
    return "/tmp/";
}
