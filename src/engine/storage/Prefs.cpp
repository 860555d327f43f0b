/*
 * Keeps all preferences in one JSON object in memory and rewrites the whole file when something
 * changes. Load fills the object once at construction; getters then read memory alone. The three
 * setters validate their value and meet in Store, which skips writes that would change nothing,
 * and Save records in unsaved_ whether memory is ahead of the disk. While it is, even a repeated
 * set or a delete of an absent key tries the write again.
 */
#include "engine/storage/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/RecordFile.h"

namespace engine {

namespace {

using nlohmann::json;

// dump() is strict by default and throws type_error on invalid UTF-8, so a trial dump applies the
// same rule as the later save.
bool IsUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// The double whose shortest decimal form is the float's shortest form, so the
// file shows 0.1 rather than 0.10000000149011612 and still reads back exactly.
double ShortestDouble(float value) {
    char text[64];
    auto printed = std::to_chars(text, text + sizeof text, value);
    double result = value;
    // 0.1f prints as "0.1", which parses to the double 0.1. If printing fails, the plainly widened
    // value is kept.
    if (printed.ec == std::errc()) std::from_chars(text, printed.ptr, result);
    return result;
}

}  // namespace

Prefs::Prefs(const DataFolder& folder) : file_(folder.Root() / FILE_NAME) {
    WriteResult ensured = folder.Ensure();
    // A folder that cannot be created is only logged; the store still opens and works from memory.
    if (!ensured) Log::Error("Preferences: " + ensured.error);
    Load();
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void Prefs::Load() {
    JsonReadResult read = ReadRecordFile(file_);
    if (read.Ok()) {
        values_ = std::move(read.json);
        return;
    }
    // No file yet is a normal first start: values_ keeps its initial empty object and nothing is
    // logged.
    if (read.status == ReadStatus::MISSING) return;
    // Keep the player's bytes for a look later; the store goes on empty.
    MoveAside(file_, "unusable preferences file: " + read.error);
}

bool Prefs::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    if (it == values_.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A hand-edited file may hold integers that do not fit an int: not an int then.
    if (it->is_number_unsigned()) {
        auto value = it->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                               : defaultValue;
    }
    if (it->is_number_integer()) {
        auto value = it->get<int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? static_cast<int>(value)
                   : defaultValue;
    }
    return defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_float()) return defaultValue;
    double value = it->get<double>();
    constexpr double FLOAT_MAX = std::numeric_limits<float>::max();
    if (std::fabs(value) <= FLOAT_MAX) return static_cast<float>(value);
    // The shortest text of the largest float reads as a double a little above it;
    // anything up to half a float step above still means the largest float.
    constexpr double FLOAT_ROUNDING_LIMIT = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
    // SetFloat of the largest float stores 3.4028235e+38, slightly above FLOAT_MAX as a double,
    // and this brings it back. copysign does the same for the most negative float.
    if (std::fabs(value) < FLOAT_ROUNDING_LIMIT) return static_cast<float>(std::copysign(FLOAT_MAX, value));
    return defaultValue;
}

WriteResult Prefs::SetString(const std::string& key, const std::string& value) {
    if (!IsUtf8(value)) {
        WriteResult refused = WriteResult::Failure("preference '" + key + "' refused: the text is not UTF-8");
        Log::Error(refused.error);
        return refused;
    }
    return Store(key, value);
}

WriteResult Prefs::SetInt(const std::string& key, int value) {
    return Store(key, value);
}

WriteResult Prefs::SetFloat(const std::string& key, float value) {
    // The JSON writer would turn NaN or infinity into null, and GetFloat would then answer with
    // its default.
    if (!std::isfinite(value)) {
        WriteResult refused = WriteResult::Failure("preference '" + key + "' refused: not a finite number");
        Log::Error(refused.error);
        return refused;
    }
    return Store(key, ShortestDouble(value));
}

WriteResult Prefs::Store(const std::string& key, json value) {
    // One bad key inside values_ would make dump() throw on each later save and block the other
    // preferences too, so it is stopped before it gets in.
    if (!IsUtf8(key)) {
        WriteResult refused = WriteResult::Failure("preference key refused: it is not UTF-8");
        Log::Error(refused.error);
        return refused;
    }
    auto it = values_.find(key);
    // Same value, same type: nothing to write (unless an earlier write failed).
    if (it != values_.end() && it->type() == value.type() && *it == value && !unsaved_) {
        return WriteResult::Success();
    }
    values_[key] = std::move(value);
    return Save();
}

WriteResult Prefs::DeleteKey(const std::string& key) {
    // erase returns 0 for an absent key, which needs no write unless an earlier one failed.
    if (values_.erase(key) == 0 && !unsaved_) return WriteResult::Success();
    return Save();
}

WriteResult Prefs::DeleteAll() {
    // The file is kept and rewritten as an empty object, not removed.
    values_ = json::object();
    return Save();
}

WriteResult Prefs::Save() {
    WriteResult written = WriteJsonFile(file_, values_);
    // Set on failure and cleared by the next success; since the whole object is written, one
    // success also carries the changes that failed before.
    unsaved_ = !written.Ok();
    if (!written) Log::Error("Could not save preferences: " + written.error);
    return written;
}

// The JSON object keeps its keys sorted, so they come out in that order and not in the order they
// were set.
std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto it = values_.begin(); it != values_.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

}  // namespace engine
