#pragma once

#include <string>
#include <vector>

// The command line of zqclient:
//   zqclient [--scenario FILE] [--country VN|..] [--frame WxH] [--frames N | --seconds S]
//            [--snapshots DIR] [--server-host HOST] [--writable-path DIR] [--quiet]
class ZQClientOptions {
public:
    // False with the reason in `error` for an unknown option, a missing or malformed value, or
    // both --frames and --seconds.
    bool parse(const std::vector<std::string>& arguments, std::string& error);

    static const char* usage();

    std::string scenarioFile;
    std::string country;
    // 0: the scenario's.
    float frameWidth = 0;
    float frameHeight = 0;
    long frames = 0;
    double seconds = 0;
    std::string snapshotDirectory;
    std::string serverHost;
    std::string writablePath;
    bool quiet = false;
    bool help = false;

private:
    static bool takesValue(const std::string& option);
    bool readValue(const std::string& option, const std::string& value, std::string& error);
};
