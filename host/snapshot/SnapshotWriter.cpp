/*
 * Draws a scene through renderer_ and saves it as a numbered PNG in directory_. write() makes the
 * folder, draws between beginFrame and endFrame, then saves under the name that fileNameFor()
 * builds. A failure returns an empty path and leaves its reason in error_, which the next call
 * clears.
 */
#include "host/snapshot/SnapshotWriter.h"

#include "engine/scene/AffineTransform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zqhost {

namespace {

constexpr std::size_t kMaxWhatLength = 80;

}  // namespace

SnapshotWriter::SnapshotWriter(std::string directory) : directory_(std::move(directory)) {}

// A run of other characters becomes one "_", dropped at the start and the end: 7 with "Main
// Scene!!" gives "007-Main_Scene.png". Numbers above 999 simply grow wider.
std::string SnapshotWriter::fileNameFor(int number, const std::string& what) {
    std::string cleaned;
    for (char c : what) {
        if (cleaned.size() >= kMaxWhatLength) break;
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        if (plain) {
            cleaned += c;
        } else if (!cleaned.empty() && cleaned.back() != '_') {
            cleaned += '_';
        }
    }
    while (!cleaned.empty() && cleaned.back() == '_') cleaned.pop_back();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d", number);
    return std::string(prefix) + (cleaned.empty() ? "" : "-" + cleaned) + ".png";
}

std::string SnapshotWriter::write(engine::Scene* scene, const std::string& what) {
    error_.clear();
    std::error_code ignored;
    std::filesystem::create_directories(directory_, ignored);
    if (!scene) {
        error_ = "no scene is running";
        return "";
    }
    engine::Director* director = engine::Director::getInstance();
    renderer_.beginFrame(director->getWinSize());
    // The frame just run computed the same transforms; this visit only draws.
    scene->visit(&renderer_, engine::AffineTransform::IDENTITY);
    renderer_.endFrame();
    // count_ goes up before the save, so a failed save still uses up its number, while a missing
    // scene does not.
    const std::string path = (std::filesystem::path(directory_) / fileNameFor(++count_, what)).string();
    if (!renderer_.writePng(path)) {
        error_ = "cannot write " + path;
        return "";
    }
    return path;
}

}  // namespace zqhost
