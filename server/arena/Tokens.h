#pragma once
// Player identity: a public id (shown in entries as DEVICE_ID) and a secret.
// The token a player sends is "<uid>.<secret>"; the server keeps only the
// SHA-256 of the secret and compares it in constant time.
#include <optional>
#include <string>
#include <string_view>

namespace arena {

struct Tokens {
    struct Issued {
        std::string uid;
        std::string token;
        std::string secretHash;
    };
    struct Parsed {
        std::string uid;
        std::string secret;
    };

    static Issued Issue();
    // The token's parts when it has the issued shape; nothing otherwise.
    static std::optional<Parsed> Parse(std::string_view token);
    static std::string HashSecret(std::string_view secret);
    static bool SameHash(std::string_view a, std::string_view b);
    static bool IsUid(std::string_view uid);
    // Random bytes from the operating system, as lower-case hex.
    static std::string RandomHex(size_t bytes);
};

}  // namespace arena
