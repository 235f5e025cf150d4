// zqclient: the client on the desktop, headless, on simulated time, against a scripted peer.
#include "ZQClientOptions.h"

#include "app/ZQApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "host/scenario/MemoryWatch.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/ScenarioRunner.h"
#include "host/scenario/ScenarioTrace.h"
#include "host/snapshot/BoxedPictures.h"
#include "host/snapshot/SnapshotWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A failed run, a scenario error and a missing folder for the client's files all exit with 1; 2 is
// kept for a faulty command line, so scripts can tell them apart.
constexpr int kExitScenarioFailed = 1;
constexpr int kExitUsage = 2;

// The client's files for one run: the given folder, or a fresh one that is removed afterwards so
// that every run starts from the device state its scenario describes.
class WritableFolder {
public:
    // A given folder is created with its parents if need be and never becomes owned, so it
    // outlives the run.
    explicit WritableFolder(const std::string& given) {
        if (!given.empty()) {
            path_ = given;
            std::error_code ignored;
            std::filesystem::create_directories(path_, ignored);
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "zqclient-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so it needs a writable,
        // zero-terminated buffer rather than the string's constant text. If it fails, the path
        // stays empty, which main() checks for.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) {
            path_ = buffer.data();
            owned_ = true;
        }
    }
    ~WritableFolder() {
        if (!owned_) return;
        // The overload with an error code does not report a failed removal by throwing, which
        // inside a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would own the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool owned_ = false;
};

std::string defaultScenario() {
    return std::string(ZQ_SOURCE_DIR) + "/scenarios/vietnam-saved-login.json";
}

// False (reported) when the picture could not be written.
bool writeSnapshot(zqhost::SnapshotWriter& snapshots, zqhost::ScenarioTrace& trace, engine::Scene* scene,
                   const std::string& what) {
    // An empty path is the writer's sign of failure; the reason is then fetched from getError().
    const std::string path = snapshots.write(scene, what);
    if (path.empty()) {
        trace.report("FAILED: snapshot not written: " + snapshots.getError());
        return false;
    }
    trace.line("snapshot: " + path);
    return true;
}

// Reports the memory over the passes; false when it grew more than the options allow.
bool memoryStayedFlat(const zqhost::MemoryWatch& memory, const ZQClientOptions& options, zqhost::ScenarioTrace& trace) {
    // The summary is reported even when no limit was set. Growth equal to the limit still passes,
    // and so does a run without figures.
    trace.report(memory.summary());
    if (options.memoryGrowth <= 0 || !memory.hasFigures() || memory.getGrowthPercent() <= options.memoryGrowth) {
        return true;
    }
    char limit[32];
    // %g prints a limit of 5 as "5" and 2.5 as "2.5", without trailing zeros.
    std::snprintf(limit, sizeof limit, "%g", options.memoryGrowth);
    trace.report("FAILED: the resident memory grew by more than " + std::string(limit) + " % after the warm-up");
    return false;
}

// Plays one scenario and returns the exit status. A ScenarioError is not caught here but left to
// main().
int runScenario(const ZQClientOptions& options, zqhost::ScenarioTrace& trace) {
    zqhost::Scenario scenario =
        zqhost::Scenario::load(options.scenarioFile.empty() ? defaultScenario() : options.scenarioFile);
    // The overrides go into the scenario before the runner is built from it. Testing the width
    // alone is enough, since the parser sets both sides of the frame or neither.
    if (!options.country.empty()) scenario.setCountry(options.country);
    if (options.frameWidth > 0) scenario.setFrameSize(engine::Size(options.frameWidth, options.frameHeight));

    std::optional<zqhost::SnapshotWriter> snapshots;
    if (!options.snapshotDirectory.empty()) snapshots.emplace(options.snapshotDirectory);

    zqhost::ScenarioRunner runner(scenario, trace);
    runner.setFrameLimit(options.frames);
    runner.setTimeLimit(options.seconds);
    runner.setServerHost(options.serverHost);
    runner.setPasses(options.repeat);
    runner.setEveryFrameReported(options.frameTimes);
    zqhost::MemoryWatch memory(options.repeat);
    // With a single pass or no repeated steps there is nothing to compare, so the memory is
    // neither noted nor judged, even if a growth limit was given.
    const bool watchesMemory = options.repeat > 1 && !scenario.getRepeatedSteps().empty();
    if (watchesMemory) {
        runner.setPassHandler([&](long pass) { trace.report(memory.notePass(pass, runner.getElapsed())); });
    }
    bool snapshotsWritten = true;
    if (snapshots) {
        runner.setSceneHandler([&](engine::Scene* scene, const std::string& description) {
            // The write stands to the left of && so that it happens every time; the other way
            // round, one failed snapshot would stop all later ones from being written.
            snapshotsWritten = writeSnapshot(*snapshots, trace, scene, description) && snapshotsWritten;
        });
        // A snapshot asked for by a step returns its result to the runner instead of touching
        // `snapshotsWritten`.
        runner.setSnapshotHandler(
            [&](engine::Scene* scene, const std::string& name) { return writeSnapshot(*snapshots, trace, scene, name); });
    }
    ZQApplication application;
    const bool ranToEnd = runner.run(application);
    if (snapshots) {
        // The closing picture needs the running scene, so it is taken before the director is
        // reset. The list of boxed pictures comes later still and thus includes what this snapshot
        // drew.
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        snapshotsWritten = writeSnapshot(*snapshots, trace, running, "end") && snapshotsWritten;
    }
    engine::Director::getInstance()->reset();
    if (options.boxedPictures) {
        for (const std::string& name : zqhost::BoxedPictures::names()) trace.report("boxed picture: " + name);
    }
    // The memory is judged last and only if everything before it succeeded; after a failed run or
    // snapshot its summary is not printed.
    return ranToEnd && snapshotsWritten && (!watchesMemory || memoryStayedFlat(memory, options, trace))
               ? 0
               : kExitScenarioFailed;
}

}  // namespace

int main(int argc, char** argv) {
    ZQClientOptions options;
    std::string error;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "zqclient: %s\n%s", error.c_str(), ZQClientOptions::usage());
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(ZQClientOptions::usage(), stdout);
        return 0;
    }
    // Declared before everything that uses the folder and destroyed when main() returns, so a
    // temporary folder is removed only after the pending writes below have been flushed.
    WritableFolder writable(options.writablePath);
    if (writable.path().empty()) {
        std::fprintf(stderr, "zqclient: cannot make a folder for the client's files\n");
        return kExitScenarioFailed;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(writable.path());
    files->addSearchPath(std::string(ZQ_SOURCE_DIR) + "/assets");

    // The program only prints its trace; it keeps none of it, so that a long run's memory is the client's.
    zqhost::ScenarioTrace trace(stdout, options.quiet, 0);
    trace.install();
    int status = 0;
    try {
        status = runScenario(options, trace);
    } catch (const zqhost::ScenarioError& failure) {
        // The trace is uninstalled before the message is printed. The common clean-up below still
        // runs on this path, so uninstall() is called a second time there.
        trace.uninstall();
        std::fprintf(stderr, "zqclient: %s\n", failure.what());
        status = kExitScenarioFailed;
    }
    engine::UserDefault::flushPendingWrites();
    engine::HttpClient::destroyInstance();
    zqhost::CairoSceneRenderer::releaseProcessCaches();
    trace.uninstall();
    return status;
}
