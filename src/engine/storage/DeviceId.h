#pragma once
// The device's unique identifier: 128 random bits as 32 lowercase hex digits,
// made once and kept in the data folder ("device_id"). The bits come from the
// operating system's entropy (std::random_device), never from the game's seeded
// generator, so two devices started with the same seed still differ.
#include <string>
#include <string_view>

#include "engine/storage/DataFolder.h"

namespace engine {

struct DeviceIdResult {
    // Always usable, even when it could not be stored (then a new one is made
    // on the next start and error says why).
    std::string id;
    std::string error;

    bool Ok() const { return error.empty(); }
};

class DeviceId {
public:
    static constexpr const char* FILE_NAME = "device_id";
    static constexpr size_t HEX_DIGITS = 32;

    // The stored identifier, or a new one stored now. A file that does not hold
    // an identifier is moved aside and replaced. Failures are logged.
    static DeviceIdResult LoadOrCreate(const DataFolder& folder);

    // A fresh identifier (not stored).
    static std::string Generate();
    static bool IsValid(std::string_view text);
};

}  // namespace engine
