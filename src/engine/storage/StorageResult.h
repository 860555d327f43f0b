#pragma once
// Results of storage operations. Storage failures are expected (full disk,
// a broken file, a folder that cannot be created): they come back as values
// with a readable reason, never as exceptions.
#include <string>

namespace engine {

// Outcome of a write, rename or folder creation. A failure always carries a
// non-empty reason naming the path and the system error.
struct WriteResult {
    std::string error;

    static WriteResult Success() { return {}; }
    static WriteResult Failure(std::string reason) {
        if (reason.empty()) reason = "unknown storage error";
        return {std::move(reason)};
    }
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// Why a read gave no usable content. MISSING is the normal first-start case;
// UNREADABLE and MALFORMED mean a file exists but cannot be used, and callers
// move it aside rather than overwrite what the player had.
enum class ReadStatus { OK, MISSING, UNREADABLE, MALFORMED };

inline const char* ReadStatusName(ReadStatus status) {
    switch (status) {
        case ReadStatus::OK:
            return "OK";
        case ReadStatus::MISSING:
            return "MISSING";
        case ReadStatus::UNREADABLE:
            return "UNREADABLE";
        case ReadStatus::MALFORMED:
            return "MALFORMED";
    }
    return "?";
}

// Outcome of reading a whole file: the bytes when status is OK, a reason otherwise.
struct ReadResult {
    ReadStatus status = ReadStatus::MISSING;
    std::string bytes;
    std::string error;

    bool Ok() const { return status == ReadStatus::OK; }
};

}  // namespace engine
