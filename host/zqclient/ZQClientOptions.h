#pragma once

#include <string>
#include <vector>

// The command line of zqclient:
//   zqclient [--scenario FILE] [--country VN|..] [--frame WxH] [--frames N | --seconds S]
//            [--repeat N [--memory-growth PERCENT]] [--snapshots DIR] [--server-host HOST]
//            [--writable-path DIR] [--boxed-pictures] [--quiet] [--frame-times]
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
    // Passes of the scenario's repeated steps.
    long repeat = 1;
    // 0: not checked; else the run fails when the resident memory at its end is more than this
    // many percent above the memory after the warm-up.
    double memoryGrowth = 0;
    std::string snapshotDirectory;
    std::string serverHost;
    std::string writablePath;
    // At the end, list the pictures shown as a labelled box for want of a stand-in rule.
    bool boxedPictures = false;
    bool quiet = false;
    // Every frame's client and host times are printed (the slowest are printed in every run).
    bool frameTimes = false;
    bool help = false;

private:
    static bool takesValue(const std::string& option);
    bool readValue(const std::string& option, const std::string& value, std::string& error);
};
