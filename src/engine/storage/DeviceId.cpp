/*
 * Gives the device a lasting identifier by reading it from the data folder, or by making one and
 * writing it there. LoadOrCreate accepts a stored text only if it passes the same check that
 * Generate's output meets; a file that is unreadable or holds something else is moved aside first.
 * Every path returns an identifier, and error is set when it could not be stored.
 */
#include "engine/storage/DeviceId.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// Advances state by a fixed step and scrambles the result, so successive calls on one state give
// different, well-mixed values even from similar seeds.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Drops the newline LoadOrCreate writes after the identifier, or one an editor added. Leading
// space stays and makes the text invalid.
std::string_view TrimTrailingSpace(std::string_view text) {
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string DeviceId::Generate() {
    uint32_t words[4];
    try {
        std::random_device entropy;
        for (uint32_t& word : words)
            word = entropy();
    } catch (const std::exception& e) {
        // No entropy source at all: mix what differs between devices and starts.
        Log::Warning(std::string("Device id: no system entropy (") + e.what() + "), using time and process");
        // The process number goes into the upper half, where the clock changes slowly, so two
        // processes started together still get different seeds. The address of a local is mixed in
        // as well.
        uint64_t state = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                         (static_cast<uint64_t>(::getpid()) << 32) ^ reinterpret_cast<uintptr_t>(&state);
        uint64_t high = SplitMix64(state);
        uint64_t low = SplitMix64(state);
        // All four words are set here, including those the entropy source may have filled before
        // it threw.
        words[0] = static_cast<uint32_t>(high >> 32);
        words[1] = static_cast<uint32_t>(high);
        words[2] = static_cast<uint32_t>(low >> 32);
        words[3] = static_cast<uint32_t>(low);
    }
    char text[HEX_DIGITS + 1];
    // The zero padding keeps the length fixed: the word 0x2a prints as "0000002a", so four words
    // give exactly 32 digits.
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
    return std::string(text, HEX_DIGITS);
}

bool DeviceId::IsValid(std::string_view text) {
    if (text.size() != HEX_DIGITS) return false;
    for (char c : text) {
        // Upper-case digits are refused, since Generate writes lower case only.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

DeviceIdResult DeviceId::LoadOrCreate(const DataFolder& folder) {
    DeviceIdResult result;
    PathResult path = folder.PathOf(FILE_NAME);
    if (!path.Ok()) {
        result.id = Generate();
        result.error = "device id not stored: " + path.error;
        Log::Error(result.error);
        return result;
    }
    ReadResult read = ReadFile(path.path);
    if (read.Ok()) {
        std::string_view stored = TrimTrailingSpace(read.bytes);
        if (IsValid(stored)) {
            result.id = std::string(stored);
            return result;
        }
        MoveAside(path.path, "the device id file does not hold a device id");
    } else if (read.status != ReadStatus::MISSING) {
        // A missing file is the normal first start and needs no move; other read failures set the
        // file aside before a new one is written.
        MoveAside(path.path, read.error);
    }
    result.id = Generate();
    WriteResult written = WriteFileAtomic(path.path, result.id + "\n");
    if (!written) {
        result.error = "device id not stored: " + written.error;
        Log::Error(result.error);
    }
    return result;
}

}  // namespace engine
