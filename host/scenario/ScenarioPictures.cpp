#include "host/scenario/ScenarioPictures.h"

#include "engine/platform/Image.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/StandInPictureCache.h"

#include <fstream>
#include <iterator>

namespace zqhost {

namespace {

constexpr long kOk = 200;
constexpr long kNotFound = 404;

std::vector<char> pictureFile(const std::string& file, const Scenario& scenario, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    if (!in.good() && !in.eof()) bytes.clear();
    // The image is decoded only to prove that the bytes are a picture; what is kept and served is
    // the file's own content.
    if (bytes.empty() || !image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        throw ScenarioError(scenario.getSource() + ": pictures." + path + ": \"" + file +
                            "\" cannot be read as a PNG or JPEG picture");
    }
    return bytes;
}

}  // namespace

ScenarioPictures::ScenarioPictures(const Scenario& scenario, bool servesAll) : servesAll_(servesAll) {
    for (const auto& [path, file] : scenario.getPictures()) {
        if (!file) {
            listed_[path] = {Source::MISSING, {}};
        } else if (file->empty()) {
            listed_[path] = {Source::STAND_IN, {}};
        } else {
            listed_[path] = {Source::FILE, pictureFile(*file, scenario, path)};
        }
    }
}

// Stand-ins are drawn when asked for: a run asks for few of them, or for each once.
std::optional<engine::HttpClient::TransportAnswer> ScenarioPictures::answer(const std::string& path) const {
    auto found = listed_.find(path);
    // No answer at all is different from a 404: it tells the caller that this path is not handled
    // here.
    if (found == listed_.end() && !servesAll_) return std::nullopt;
    if (found == listed_.end() || found->second.source == Source::STAND_IN) {
        return engine::HttpClient::TransportAnswer{kOk, StandInPictureCache::png(path)};
    }
    if (found->second.source == Source::MISSING) return engine::HttpClient::TransportAnswer{kNotFound, {}};
    return engine::HttpClient::TransportAnswer{kOk, found->second.bytes};
}

}  // namespace zqhost
