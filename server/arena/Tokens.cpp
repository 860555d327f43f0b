#include "arena/Tokens.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace arena {
namespace {

constexpr size_t kUidBytes = 16;
constexpr size_t kSecretBytes = 32;

std::string Hex(const unsigned char* data, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = kDigits[data[i] >> 4];
        out[2 * i + 1] = kDigits[data[i] & 15];
    }
    return out;
}

bool IsHex(std::string_view s, size_t length) {
    if (s.size() != length) return false;
    for (const char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string Tokens::RandomHex(size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) {
        throw std::runtime_error("the system random source failed");
    }
    return Hex(buf.data(), buf.size());
}

Tokens::Issued Tokens::Issue() {
    Issued issued;
    issued.uid = RandomHex(kUidBytes);
    const std::string secret = RandomHex(kSecretBytes);
    issued.token = issued.uid + "." + secret;
    issued.secretHash = HashSecret(secret);
    return issued;
}

std::optional<Tokens::Parsed> Tokens::Parse(std::string_view token) {
    const size_t dot = token.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view uid = token.substr(0, dot);
    const std::string_view secret = token.substr(dot + 1);
    if (!IsUid(uid) || !IsHex(secret, kSecretBytes * 2)) return std::nullopt;
    return Parsed{std::string(uid), std::string(secret)};
}

std::string Tokens::HashSecret(std::string_view secret) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest);
    return Hex(digest, sizeof digest);
}

bool Tokens::SameHash(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool Tokens::IsUid(std::string_view uid) { return IsHex(uid, kUidBytes * 2); }

}  // namespace arena
