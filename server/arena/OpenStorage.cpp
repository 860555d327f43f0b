#include "arena/SqliteStorage.h"
#include "arena/Storage.h"
#ifdef KARVELON_ARENA_POSTGRESQL
#include "arena/PostgresStorage.h"
#endif

namespace arena {

std::unique_ptr<Storage> OpenStorage(const std::string& url) {
    if (url.rfind("sqlite:", 0) == 0) {
        const std::string path = url.substr(7);
        if (path.empty()) throw StorageError("the database URL sqlite: names no file");
        return std::make_unique<SqliteStorage>(path);
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) {
#ifdef KARVELON_ARENA_POSTGRESQL
        return std::make_unique<PostgresStorage>(url);
#else
        throw StorageError("this karvelon-arena was built without PostgreSQL (libpq-dev was missing)");
#endif
    }
    throw StorageError("unknown database URL (use sqlite:PATH or postgresql://...)");
}

}  // namespace arena
