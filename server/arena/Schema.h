#pragma once
// The arena's tables, the same on both backends but for the integer types.
#include <string>

namespace arena {

// bigint names a 64-bit integer column; serial an auto-numbered key.
std::string SchemaSql(const std::string& bigint, const std::string& serial);

}  // namespace arena
