/*
 * Encrypts the session token for storage and decrypts it again. Both directions load the device
 * key from its file, use it once and wipe that copy from memory. The stored text is "v1:" followed
 * by the base64 of nonce, authentication tag and ciphertext, and open takes it apart in that
 * order. Only seal creates a missing key, because a new key could not open an older text.
 */
#include "model/ZQTokenVault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Marks the format of the stored text. open rejects a text without it before decoding, so a
// changed layout needs a new prefix.
const char kSealedPrefix[] = "v1:";

// A write may take fewer bytes than asked: if 20 of 32 are taken, the loop goes on with the
// remaining 12. An interrupted call is repeated, and a result of zero counts as failure so that
// the loop cannot spin forever.
bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string toBase64(const std::vector<unsigned char>& bytes) {
    // The encoded length includes the terminating zero: 50 bytes give 68 characters and a length
    // of 69, which is cut back below.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(&text[0], text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

std::optional<std::vector<unsigned char>> fromBase64(const std::string& text) {
    if (text.empty()) return std::nullopt;  // no bytes to decode into, and the decoder takes no null buffer
    // Base64 decodes to fewer bytes than it has characters, so the text's own size is always
    // enough room.
    std::vector<unsigned char> bytes(text.size());
    size_t length = 0;
    // With no ignored characters and no end pointer, one stray character makes the whole text fail
    // instead of yielding a shortened result.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

bool ZQTokenVault::ensureSodium() {
    // sodium_init returns 1 when it has already run, so only a negative value is failure. The
    // static keeps the first result, failure included, for the rest of the run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string ZQTokenVault::deviceKeyPath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kDeviceKeyFileName;
}

std::optional<std::string> ZQTokenVault::readDeviceKey() {
    const std::string path = deviceKeyPath();
    // O_NOFOLLOW makes the open fail if the key file's own name is a symbolic link.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    // Checks the opened descriptor, not the path, so the file examined is the one read. It must be
    // a regular file of exactly the key's size; a short read also makes it invalid.
    bool valid = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 info.st_size == static_cast<off_t>(crypto_secretbox_KEYBYTES) &&
                 ::read(fd, &key[0], key.size()) == static_cast<ssize_t>(key.size());
    // A valid key that group or others can access is still used, but its mode is reduced to owner
    // read and write.
    if (valid && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    }
    ::close(fd);
    if (!valid) {
        sodium_memzero(&key[0], key.size());
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> ZQTokenVault::createDeviceKey() {
    const std::string path = deviceKeyPath();
    // A key file that cannot be read as a key is useless; whatever it sealed is lost either way.
    ::unlink(path.c_str());
    // O_EXCL demands a new file, so the owner-only mode applies from its creation and not to some
    // file already there.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        engine::log("token vault: cannot create the device key (errno %d)", errno);
        return std::nullopt;
    }
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(&key[0], key.size());
    // fsync must succeed too: a token sealed under a key that never reached the disk could not be
    // opened after a crash.
    bool written = writeAll(fd, reinterpret_cast<const unsigned char*>(key.data()), key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        sodium_memzero(&key[0], key.size());
        engine::log("token vault: cannot write the device key");
        return std::nullopt;
    }
    return key;
}

std::string ZQTokenVault::seal(const std::string& token) {
    if (token.empty()) return std::string();
    if (!ensureSodium()) return std::string();
    std::optional<std::string> key = readDeviceKey();
    if (!key) key = createDeviceKey();
    if (!key) return std::string();
    // Nonce, tag and ciphertext share one buffer: a 10-byte token takes 24 + 16 + 10 = 50 bytes.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + token.size());
    unsigned char* nonce = box.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(token.data()), token.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key->data()));
    sodium_memzero(&(*key)[0], key->size());
    return kSealedPrefix + toBase64(box);
}

std::optional<std::string> ZQTokenVault::open(const std::string& sealed) {
    if (sealed.empty()) return std::string();
    const std::string prefix = kSealedPrefix;
    if (sealed.compare(0, prefix.size(), prefix) != 0 || !ensureSodium()) return std::nullopt;
    auto box = fromBase64(sealed.substr(prefix.size()));
    // The length check comes before the subtractions below, which are unsigned and would wrap
    // around for a shorter box.
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::optional<std::string> key = readDeviceKey();
    if (!key) return std::nullopt;
    const size_t cipherSize = box->size() - crypto_secretbox_NONCEBYTES;
    std::string token(cipherSize - crypto_secretbox_MACBYTES, '\0');
    int result = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&token[0]),
                                            box->data() + crypto_secretbox_NONCEBYTES, cipherSize, box->data(),
                                            reinterpret_cast<const unsigned char*>(key->data()));
    // Wiped before the result is examined, so the key copy is cleared on both outcomes.
    sodium_memzero(&(*key)[0], key->size());
    if (result != 0) return std::nullopt;
    return token;
}
