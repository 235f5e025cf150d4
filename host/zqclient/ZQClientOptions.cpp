/*
 * Turns the program's arguments into the option fields in one pass from left to right. Flags are
 * handled in parse() itself, while an option with a value goes with the next argument to
 * readValue(), which checks the text and stores it. The checks that concern two options at once
 * wait until the loop is over, so they do not depend on the order of the arguments. The first
 * fault ends the parse with its reason in `error`, and fields set by earlier arguments keep their
 * values.
 */
#include "ZQClientOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// Checks only the form, two or three letters in either case: "vn" passes, "V1" and "VIET" do not.
// Whether such a country exists is not looked up.
bool isCountryCode(const std::string& text) {
    if (text.size() < 2 || text.size() > 3) return false;
    for (char c : text) {
        // The character functions take an int that must fit an unsigned char, so a byte above 127
        // in a signed char needs the cast to keep the call defined.
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The host goes into the client's server addresses, so only what a host name or address may hold.
bool isHostName(const std::string& text) {
    // 253 characters is the longest a DNS name can be.
    if (text.empty() || text.size() > 253) return false;
    for (char c : text) {
        // The colon and the square brackets let IPv6 addresses such as "[::1]" through. Slashes,
        // spaces and "@" are refused, so a whole URL does not pass.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' && c != '[' && c != ']') {
            return false;
        }
    }
    return true;
}

// Reads a whole decimal number above 0 and writes `out` only on success, so the caller's default
// survives a refused value.
bool readCount(const std::string& text, long& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so the whole text was a number only if
    // `end` stands on the terminator: "12a" stops at the "a" and is refused.
    if (text.empty() || *end != '\0' || value <= 0) return false;
    out = value;
    return true;
}

// "WxH" in points, each side from 1 to 8192 (the range a scenario's frame may have).
bool readFrame(const std::string& text, float& width, float& height) {
    // For "2340x1080" the first "x" is at index 4, which gives "2340" and "1080". "100x" leaves an
    // empty height, and "10x20x30" leaves "20x30" as the height; readCount() refuses both. A
    // capital "X" is not a separator.
    const std::size_t x = text.find('x');
    long w = 0;
    long h = 0;
    if (x == std::string::npos || !readCount(text.substr(0, x), w) || !readCount(text.substr(x + 1), h)) return false;
    if (w > 8192 || h > 8192) return false;
    // Both sides are written together after every check, so a frame is never half set. Whole
    // numbers up to 8192 are exact in a float.
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

// Works as readCount() does, but takes fractions and exponents: "0.5" and "1e2" pass.
bool readPositiveNumber(const std::string& text, double& out) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The finite test is needed beside the sign test: strtod reads "inf" and turns "1e999" into
    // infinity, both above 0, and "nan" would slip through because comparing it with 0 is false.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) return false;
    out = value;
    return true;
}

}  // namespace

// The text ends with a newline, so callers print it as it is. An option added here also needs its
// branch in parse() or readValue().
const char* ZQClientOptions::usage() {
    return "usage: zqclient [--scenario FILE] [--country VN|..] [--frame WxH] [--frames N | --seconds S]\n"
           "                [--repeat N [--memory-growth PERCENT]] [--snapshots DIR] [--server-host HOST]\n"
           "                [--writable-path DIR] [--boxed-pictures] [--quiet] [--frame-times]\n"
           "Runs the client headless on simulated time (1/60 s a frame) against a scripted peer and prints\n"
           "its bridge traffic, scene changes and the errors shown to the player.\n"
           "  --scenario FILE       the scenario to play (default: scenarios/vietnam-saved-login.json)\n"
           "  --country CODE        the country code the device reports (overrides the scenario's)\n"
           "  --frame WxH           the device's screen in points, e.g. 2340x1080 (overrides the scenario's)\n"
           "  --frames N            run exactly N frames\n"
           "  --seconds S           run exactly S simulated seconds\n"
           "  --repeat N            play the scenario's \"repeat\" steps N times (default 1) and report the\n"
           "                        resident memory at the end of each pass\n"
           "  --memory-growth P     fail when the resident memory at the end is more than P % above the\n"
           "                        memory after the warm-up (the first tenth of the passes)\n"
           "  --snapshots DIR       write a PNG of the scene at every scene change, at every \"snapshot\" step\n"
           "                        and at the end\n"
           "  --server-host HOST    the game server's host in the client's settings\n"
           "  --writable-path DIR   keep the client's files there (default: a fresh folder, removed after)\n"
           "  --boxed-pictures      at the end, list every picture shown as a labelled box (no stand-in\n"
           "                        rule knows its name); with --snapshots, the snapshots' pictures too\n"
           "  --quiet               print only failures and the summary (with the slowest frames)\n"
           "  --frame-times         print every frame's wall-clock time, the client's own apart from the\n"
           "                        host's, with the step and the scene it was in\n";
}

// Asking for help does not end the loop: a faulty argument after --help still makes the parse
// fail, and main() then prints the error rather than plain help.
bool ZQClientOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--quiet") {
            quiet = true;
        } else if (option == "--boxed-pictures") {
            boxedPictures = true;
        } else if (option == "--frame-times") {
            frameTimes = true;
        } else if (option == "--help" || option == "-h") {
            help = true;
        } else if (option.compare(0, 2, "--") == 0 && i + 1 < arguments.size()) {
            // The next argument is consumed as the value whatever it looks like, and ++i keeps the
            // loop from reading it again as an option. In "--frames --quiet" the value is
            // "--quiet", which is refused as a number.
            if (!readValue(option, arguments[++i], error)) return false;
        } else if (option.compare(0, 2, "--") == 0) {
            // Only the last argument gets here, since there is nothing after it to serve as a
            // value. A final "--frames" is told that it needs a value, a final "--other" that it
            // is unknown.
            error = takesValue(option) ? option + " needs a value" : "unknown option " + option;
            return false;
        } else {
            error = "unexpected argument " + option;
            return false;
        }
    }
    // Zero means "not given" for both fields; the readers refuse 0, so a value above 0 proves that
    // the option was on the command line.
    if (frames > 0 && seconds > 0) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    // `repeat` is 1 by default, so --memory-growth 10 alone is refused, while adding --repeat 2 is
    // enough, before or after it.
    if (memoryGrowth > 0 && repeat < 2) {
        error = "--memory-growth needs --repeat of 2 or more";
        return false;
    }
    return true;
}

// Serves only the message for an option that ends the command line without its value. The names
// must match the branches of readValue(): one left out here would still work with a value but be
// called unknown without one.
bool ZQClientOptions::takesValue(const std::string& option) {
    static const std::vector<std::string> options = {"--scenario", "--country",       "--frame",     "--frames",
                                                     "--seconds",  "--repeat",        "--memory-growth",
                                                     "--snapshots", "--server-host",  "--writable-path"};
    return std::find(options.begin(), options.end(), option) != options.end();
}

// Checks and stores one value; a refused one leaves its field as it was. Paths are stored
// unchecked, and main() treats an empty one as not given.
bool ZQClientOptions::readValue(const std::string& option, const std::string& value, std::string& error) {
    if (option == "--scenario") {
        scenarioFile = value;
    } else if (option == "--country") {
        if (!isCountryCode(value)) {
            error = "--country needs a two- or three-letter country code, not \"" + value + "\"";
            return false;
        }
        for (char c : value) country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (option == "--frame") {
        if (!readFrame(value, frameWidth, frameHeight)) {
            error = "--frame needs WIDTHxHEIGHT in points from 1 to 8192, not \"" + value + "\"";
            return false;
        }
    } else if (option == "--frames") {
        if (!readCount(value, frames)) {
            error = "--frames needs a whole number above 0, not \"" + value + "\"";
            return false;
        }
    } else if (option == "--seconds") {
        if (!readPositiveNumber(value, seconds)) {
            error = "--seconds needs a number of seconds above 0, not \"" + value + "\"";
            return false;
        }
    } else if (option == "--repeat") {
        if (!readCount(value, repeat)) {
            error = "--repeat needs a whole number above 0, not \"" + value + "\"";
            return false;
        }
    } else if (option == "--memory-growth") {
        if (!readPositiveNumber(value, memoryGrowth)) {
            error = "--memory-growth needs a percentage above 0, not \"" + value + "\"";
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
        // An unknown option followed by another argument ends up here, because parse() passes on
        // every such "--" pair without checking the name first.
        error = "unknown option " + option;
        return false;
    }
    return true;
}
