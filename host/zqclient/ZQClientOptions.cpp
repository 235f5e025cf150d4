#include "ZQClientOptions.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

bool isCountryCode(const std::string& text) {
    if (text.size() < 2 || text.size() > 3) return false;
    for (char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The host goes into the client's server addresses, so only what a host name or address may hold.
bool isHostName(const std::string& text) {
    if (text.empty() || text.size() > 253) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' && c != '[' && c != ']') {
            return false;
        }
    }
    return true;
}

bool readCount(const std::string& text, long& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value <= 0) return false;
    out = value;
    return true;
}

bool readSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) return false;
    out = value;
    return true;
}

}  // namespace

const char* ZQClientOptions::usage() {
    return "usage: zqclient [--scenario FILE] [--country VN|..] [--frames N | --seconds S] [--snapshots DIR]\n"
           "                [--server-host HOST] [--writable-path DIR] [--quiet]\n"
           "Runs the client headless on simulated time (1/60 s a frame) against a scripted peer and prints\n"
           "its bridge traffic, scene changes and the errors shown to the player.\n"
           "  --scenario FILE       the scenario to play (default: scenarios/vietnam-saved-login.json)\n"
           "  --country CODE        the country code the device reports (overrides the scenario's)\n"
           "  --frames N            run exactly N frames\n"
           "  --seconds S           run exactly S simulated seconds\n"
           "  --snapshots DIR       write a PNG of the scene at every scene change and at the end\n"
           "  --server-host HOST    the game server's host in the client's settings\n"
           "  --writable-path DIR   keep the client's files there (default: a fresh folder, removed after)\n"
           "  --quiet               print only failures and the summary\n";
}

bool ZQClientOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--quiet") {
            quiet = true;
        } else if (option == "--help" || option == "-h") {
            help = true;
        } else if (option.compare(0, 2, "--") == 0 && i + 1 < arguments.size()) {
            if (!readValue(option, arguments[++i], error)) return false;
        } else if (option.compare(0, 2, "--") == 0) {
            error = option == "--scenario" || option == "--country" || option == "--frames" || option == "--seconds" ||
                            option == "--snapshots" || option == "--server-host" || option == "--writable-path"
                        ? option + " needs a value"
                        : "unknown option " + option;
            return false;
        } else {
            error = "unexpected argument " + option;
            return false;
        }
    }
    if (frames > 0 && seconds > 0) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    return true;
}

bool ZQClientOptions::readValue(const std::string& option, const std::string& value, std::string& error) {
    if (option == "--scenario") {
        scenarioFile = value;
    } else if (option == "--country") {
        if (!isCountryCode(value)) {
            error = "--country needs a two- or three-letter country code, not \"" + value + "\"";
            return false;
        }
        for (char c : value) country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (option == "--frames") {
        if (!readCount(value, frames)) {
            error = "--frames needs a whole number above 0, not \"" + value + "\"";
            return false;
        }
    } else if (option == "--seconds") {
        if (!readSeconds(value, seconds)) {
            error = "--seconds needs a number of seconds above 0, not \"" + value + "\"";
            return false;
        }
    } else if (option == "--snapshots") {
        snapshotDirectory = value;
    } else if (option == "--server-host") {
        if (!isHostName(value)) {
            error = "--server-host needs a host name or address, not \"" + value + "\"";
            return false;
        }
        serverHost = value;
    } else if (option == "--writable-path") {
        writablePath = value;
    } else {
        error = "unknown option " + option;
        return false;
    }
    return true;
}
