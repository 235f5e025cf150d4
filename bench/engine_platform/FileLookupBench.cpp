// Finding a packaged picture by its name, as every sprite made from a file does: a table redraw asks
// for each card's picture again. The pictures lie in the last of three search paths (an update
// folder, a language folder, the package), so a search tries the two before it first.
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/WritableFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> cardPictureNames() {
    std::vector<std::string> names;
    for (const char* suit : {"s", "c", "d", "h"}) {
        for (int rank = 1; rank <= 13; ++rank) names.push_back("cards/" + std::to_string(rank) + suit + ".png");
    }
    return names;
}

// Arg: the look-ups of one iteration, spread over the 52 card pictures.
void BM_FullPathOfCardPictures(benchmark::State& state) {
    engine::setLogCapture([](const std::string&) {});
    testsupport::WritableFolder folder("zq-lookup-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> names = cardPictureNames();
    files->createDirectory(folder.path() + "package/cards");
    for (const std::string& name : names) files->writeStringToFile("picture", folder.path() + "package/" + name);
    const std::vector<std::string> previousPaths = files->getSearchPaths();
    files->setSearchPaths({folder.path() + "update", folder.path() + "vi", folder.path() + "package"});
    const int lookUps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < lookUps; ++i) {
            benchmark::DoNotOptimize(files->fullPathForFilename(names[static_cast<std::size_t>(i) % names.size()]));
        }
    }
    files->setSearchPaths(previousPaths);
    engine::setLogCapture(nullptr);
    state.SetItemsProcessed(state.iterations() * lookUps);
}
BENCHMARK(BM_FullPathOfCardPictures)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
