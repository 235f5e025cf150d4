/*
 * Checks that command-line arguments become option fields and that unusable ones are refused with
 * an exact message. Each test hands a list of strings to parse(), which returns whether it
 * accepted them, fills the fields and writes the reason for a refusal into the caller's error
 * string. One test reads the fields back from a long valid line, the other walks a table of bad
 * lines with a fresh object for each row.
 */
#include "ZQClientOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ZQClientOptionsTest, ReadsEveryOption) {
    ZQClientOptions options;
    std::string error;
    // --frames is left out because it excludes --seconds, and --memory-growth is accepted because
    // --repeat 60 meets its minimum of 2.
    ASSERT_TRUE(options.parse({"--scenario", "s.json", "--country", "vn", "--seconds", "2.5", "--snapshots", "shots",
                               "--server-host", "10.0.0.2", "--writable-path", "w", "--frame", "2340x1080", "--quiet", "--boxed-pictures",
                               "--repeat", "60", "--memory-growth", "10", "--frame-times"},
                              error))
        << error;
    EXPECT_EQ(options.scenarioFile, "s.json");
    // The code was passed as "vn", so parse() also turns it into capitals.
    EXPECT_EQ(options.country, "VN");
    EXPECT_EQ(options.seconds, 2.5);
    // Without --frames the count stays 0, a value the option itself refuses.
    EXPECT_EQ(options.frames, 0);
    EXPECT_EQ(options.snapshotDirectory, "shots");
    EXPECT_EQ(options.serverHost, "10.0.0.2");
    EXPECT_EQ(options.writablePath, "w");
    EXPECT_EQ(options.frameWidth, 2340);
    EXPECT_EQ(options.frameHeight, 1080);
    EXPECT_TRUE(options.quiet);
    EXPECT_TRUE(options.boxedPictures);
    EXPECT_EQ(options.repeat, 60);
    EXPECT_EQ(options.memoryGrowth, 10);
    EXPECT_TRUE(options.frameTimes);
}

TEST(ZQClientOptionsTest, RefusesWhatItCannotUseWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Messages are compared in full, with the refused value in quotes. The --repeat 5 beside the
    // growth of -1 rules out a missing repeat as the cause, while the last row has a good value
    // and fails only for want of --repeat.
    const std::vector<Case> cases = {
        {{"--frames", "10", "--seconds", "1"}, "--frames and --seconds cannot be used together"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, not \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number above 0, not \"12x\""},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds above 0, not \"nan\""},
        {{"--country", "Vietnam"}, "--country needs a two- or three-letter country code, not \"Vietnam\""},
        {{"--server-host", "host/../x"}, "--server-host needs a host name or address, not \"host/../x\""},
        {{"--scenario"}, "--scenario needs a value"},
        {{"--frame"}, "--frame needs a value"},
        {{"--frame", "2340"}, "--frame needs WIDTHxHEIGHT in points from 1 to 8192, not \"2340\""},
        {{"--frame", "0x640"}, "--frame needs WIDTHxHEIGHT in points from 1 to 8192, not \"0x640\""},
        {{"--frame", "9000x640"}, "--frame needs WIDTHxHEIGHT in points from 1 to 8192, not \"9000x640\""},
        {{"--frame", "1136x640x2"}, "--frame needs WIDTHxHEIGHT in points from 1 to 8192, not \"1136x640x2\""},
        {{"--fast"}, "unknown option --fast"},
        {{"--fast", "1"}, "unknown option --fast"},
        {{"extra"}, "unexpected argument extra"},
        {{"--repeat", "0"}, "--repeat needs a whole number above 0, not \"0\""},
        {{"--repeat", "5", "--memory-growth", "-1"}, "--memory-growth needs a percentage above 0, not \"-1\""},
        {{"--memory-growth", "10"}, "--memory-growth needs --repeat of 2 or more"},
    };
    for (const Case& c : cases) {
        ZQClientOptions options;
        std::string error;
        EXPECT_FALSE(options.parse(c.arguments, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}
