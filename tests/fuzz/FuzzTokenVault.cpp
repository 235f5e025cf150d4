// The saved session as the client reads it at start: the sealed token from the settings, opened
// under the device key file found in the writable path. A token comes out only as it went in, and
// what opens seals again and opens to the same token.
//
// Input, as bytes: the first says how the key file is found (bit 0: there is one; bit 1: others may
// read it too, as a copied file would be), the second how long it is, then that many bytes of it;
// the rest is the sealed text.
#include "FuzzFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "model/ZQTokenVault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

void placeKeyFile(const std::string& path, uint8_t how, const std::string& key) {
    ::unlink(path.c_str());
    if ((how & 1) == 0) return;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << key;
    ::chmod(path.c_str(), (how & 2) != 0 ? 0644 : 0600);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string keyPath = [] {
        engine::setLogCapture([](const std::string&) {});
        engine::FileUtils::getInstance()->setWritablePath(makeFuzzFolder("zq-fuzz-token-vault"));
        return ZQTokenVault::deviceKeyPath();
    }();
    if (size < 2) return 0;
    const uint8_t how = data[0];
    const size_t keySize = std::min<size_t>(data[1], size - 2);
    const std::string key(reinterpret_cast<const char*>(data + 2), keySize);
    const std::string sealed(reinterpret_cast<const char*>(data + 2 + keySize), size - 2 - keySize);
    placeKeyFile(keyPath, how, key);

    const std::optional<std::string> token = ZQTokenVault::open(sealed);
    if (sealed.empty() && token != std::string()) std::abort();
    if (!token || token->empty()) return 0;
    if (ZQTokenVault::open(ZQTokenVault::seal(*token)) != token) std::abort();
    return 0;
}
