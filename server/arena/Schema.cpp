#include "arena/Schema.h"

namespace arena {

std::string SchemaSql(const std::string& bigint, const std::string& serial) {
    return R"(
CREATE TABLE IF NOT EXISTS seasons (
  name TEXT PRIMARY KEY,
  flag_count INTEGER NOT NULL,
  created_at )" + bigint + R"( NOT NULL);
CREATE TABLE IF NOT EXISTS entries (
  season TEXT NOT NULL REFERENCES seasons(name),
  country TEXT NOT NULL,
  country_index INTEGER NOT NULL,
  conquered_time INTEGER NOT NULL DEFAULT -1,
  flag_index INTEGER NOT NULL DEFAULT -1,
  hero_name TEXT NOT NULL DEFAULT '',
  holder TEXT NOT NULL DEFAULT '',
  updated_at )" + bigint + R"( NOT NULL DEFAULT 0,
  PRIMARY KEY (season, country),
  UNIQUE (season, country_index));
CREATE INDEX IF NOT EXISTS entries_holder ON entries(holder);
CREATE TABLE IF NOT EXISTS players (
  uid TEXT PRIMARY KEY,
  secret_hash TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  created_at )" + bigint + R"( NOT NULL);
CREATE TABLE IF NOT EXISTS config (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS events (
  id )" + serial + R"( PRIMARY KEY,
  uid TEXT NOT NULL,
  name TEXT NOT NULL,
  received_at )" + bigint + R"( NOT NULL);
)";
}

}  // namespace arena
