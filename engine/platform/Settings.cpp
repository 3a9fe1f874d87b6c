#include "engine/platform/Settings.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "engine/platform/Log.h"
#include "engine/platform/PrivateFile.h"
#include "engine/platform/SecretBox.h"

namespace eng {

namespace {

enum class Kind : int { Int = 0, String = 1, Secret = 2 };
using Value = std::variant<long long, std::string>;

struct Row {
  Kind kind;
  Value value;
};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM settings";

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement however the call that used it ends.
class Use {
 public:
  explicit Use(const Statement& statement) : stmt_(statement.get()) {}
  ~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator->() const { return stmt_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

// One open database with its prepared statements, and the key for its secrets.
class Store {
 public:
  // `damaged` tells a file SQLite cannot read (not a database, or corrupt pages) from one that
  // could not be opened at all.
  static std::unique_ptr<Store> Open(const std::string& location, std::string keyPath, bool* damaged = nullptr) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(location.c_str(), &db, flags, nullptr) != SQLITE_OK) {
      LogError("cannot open settings " + location + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
      sqlite3_close(db);
      return nullptr;
    }
    auto store = std::unique_ptr<Store>(new Store(db, std::move(keyPath)));
    if (!store->ready()) {
      const int code = sqlite3_errcode(db) & 0xff;
      if (damaged) *damaged = !store->intact_ || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
      LogError("cannot use settings " + location + ": " + sqlite3_errmsg(db));
      return nullptr;
    }
    return store;
  }

  ~Store() {
    select_.reset();
    upsert_.reset();
    deleteAll_.reset();
    sqlite3_close(db_);
  }

  std::optional<Row> get(const std::string& key) {
    Use q(*select_);
    bindKey(q.get(), key);
    if (sqlite3_step(q.get()) != SQLITE_ROW) return std::nullopt;
    auto kind = static_cast<Kind>(sqlite3_column_int(q.get(), 0));
    if (sqlite3_column_type(q.get(), 1) == SQLITE_INTEGER) return Row{kind, sqlite3_column_int64(q.get(), 1)};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 1));
    return Row{kind, std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(q.get(), 1)))};
  }

  bool put(const std::string& key, Kind kind, const Value& value) {
    Use q(*upsert_);
    bindKey(q.get(), key);
    sqlite3_bind_int(q.get(), 2, static_cast<int>(kind));
    if (const auto* number = std::get_if<long long>(&value))
      sqlite3_bind_int64(q.get(), 3, *number);
    else
      bindText(q.get(), 3, std::get<std::string>(value));
    return done(q.get(), "cannot store setting " + key);
  }

  bool clear() {
    Use q(*deleteAll_);
    return done(q.get(), "cannot delete the settings");
  }

  // Loaded at the first secret, so an install that never stores one never makes a key.
  const SecretBox* box() {
    if (!box_) {
      auto key = keyPath_.empty() ? std::optional(SecretBox::RandomKey()) : SecretBox::LoadOrCreateKey(keyPath_);
      if (key) box_ = std::make_unique<SecretBox>(*key);
    }
    return box_.get();
  }

 private:
  Store(sqlite3* db, std::string keyPath) : db_(db), keyPath_(std::move(keyPath)) {
    sqlite3_busy_timeout(db_, 2000);
    // Checked before anything writes to the file, so a damaged one is moved aside as it was.
    intact_ = intact();
    if (!intact_) return;
    // WAL keeps a crash from tearing a write; FULL syncs every commit, so a Set that returned
    // survives the process being killed right after.
    exec("PRAGMA journal_mode = WAL");
    schemaOk_ = exec("PRAGMA synchronous = FULL") && exec(kSchema);
    if (!schemaOk_) return;
    select_ = std::make_unique<Statement>(db_, kSelect);
    upsert_ = std::make_unique<Statement>(db_, kUpsert);
    deleteAll_ = std::make_unique<Statement>(db_, kDeleteAll);
  }

  bool ready() const { return intact_ && schemaOk_ && *select_ && *upsert_ && *deleteAll_; }

  // SQLite's own page check; anything but "ok" is a damaged file.
  bool intact() {
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return ok;
  }

  bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  static void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  static void bindKey(sqlite3_stmt* stmt, const std::string& key) { bindText(stmt, 1, key); }

  bool done(sqlite3_stmt* stmt, const std::string& failure) {
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    LogError(failure + ": " + sqlite3_errmsg(db_));
    return false;
  }

  sqlite3* db_;
  std::string keyPath_;
  bool intact_ = false;
  bool schemaOk_ = false;
  std::unique_ptr<Statement> select_, upsert_, deleteAll_;
  std::unique_ptr<SecretBox> box_;
};

std::mutex mutex;
std::unique_ptr<Store> store;
bool storeOnDisk = false;

// The store in use; an in-memory one until a data directory has been opened.
Store* current() {
  if (!store) {
    LogWarning("settings: no data directory opened; values are kept in memory only");
    store = Store::Open(":memory:", "");
    storeOnDisk = false;
  }
  return store.get();
}

// Narrows the database and its side files to the owner before SQLite writes to them (it gives
// the side files the database's mode).
bool restrictFiles(const std::string& db) {
  if (!PrivateFile::Restrict(db)) return false;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code error;
    std::filesystem::path side = db + suffix;
    if (std::filesystem::exists(side, error))
      std::filesystem::permissions(side, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                   error);
    if (error) return false;
  }
  return true;
}

std::optional<Row> row(const std::string& key) {
  Store* s = current();
  return s ? s->get(key) : std::nullopt;
}

bool put(const std::string& key, Kind kind, const Value& value) {
  Store* s = current();
  return s && s->put(key, kind, value);
}

// The row of `key` if it holds `kind`; a row of another kind reads as missing.
std::optional<Row> rowOf(const std::string& key, Kind kind) {
  auto found = row(key);
  if (found && found->kind != kind) {
    LogWarning("setting " + key + " holds another kind of value");
    return std::nullopt;
  }
  return found;
}

}  // namespace

bool Settings::Open(const std::string& dataDir) {
  std::lock_guard lock(mutex);
  store.reset();
  storeOnDisk = false;
  std::string db = dataDir + "/settings.db";
  if (!restrictFiles(db)) {
    LogError("cannot make the settings file private: " + db);
    return false;
  }
  bool damaged = false;
  store = Store::Open(db, dataDir + "/install.key", &damaged);
  if (!store && damaged) {
    // Read as empty in silence, it would lose the player's settings without a word.
    const std::string aside = db + ".damaged";
    std::error_code error;
    std::filesystem::rename(db, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(db + suffix, error);
    LogError("settings file " + db + " is damaged; moved aside to " + aside + ", starting with empty settings");
    if (restrictFiles(db)) store = Store::Open(db, dataDir + "/install.key");
  }
  storeOnDisk = store != nullptr;
  return storeOnDisk;
}

void Settings::Close() {
  std::lock_guard lock(mutex);
  store.reset();
  storeOnDisk = false;
}

bool Settings::onDisk() {
  std::lock_guard lock(mutex);
  return storeOnDisk;
}

int Settings::GetInt(const std::string& key) {
  std::lock_guard lock(mutex);
  auto found = rowOf(key, Kind::Int);
  if (!found) return 0;
  long long value = std::get_if<long long>(&found->value) ? std::get<long long>(found->value) : 0;
  if (value < INT_MIN || value > INT_MAX) {
    LogWarning("setting " + key + " is out of range");
    return 0;
  }
  return static_cast<int>(value);
}

bool Settings::SetInt(const std::string& key, int value) {
  std::lock_guard lock(mutex);
  return put(key, Kind::Int, static_cast<long long>(value));
}

std::string Settings::GetString(const std::string& key) {
  std::lock_guard lock(mutex);
  auto found = rowOf(key, Kind::String);
  auto* text = found ? std::get_if<std::string>(&found->value) : nullptr;
  return text ? *text : "";
}

bool Settings::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex);
  return put(key, Kind::String, value);
}

bool Settings::HasKey(const std::string& key) {
  std::lock_guard lock(mutex);
  return row(key).has_value();
}

bool Settings::DeleteAll() {
  std::lock_guard lock(mutex);
  Store* s = current();
  return s && s->clear();
}

bool Settings::SetSecretString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex);
  Store* s = current();
  const SecretBox* box = s ? s->box() : nullptr;
  auto sealed = box ? box->Seal(value, key) : std::nullopt;
  if (!sealed) {
    // Never fall back to storing the secret in clear.
    LogError("secret " + key + " not stored: no install key");
    return false;
  }
  return s->put(key, Kind::Secret, *sealed);
}

namespace {

// The secret under `key`: "" when there is none, nothing when one is stored but does not open.
std::optional<std::string> openSecret(const std::string& key, bool logged) {
  auto found = row(key);
  auto* text = found ? std::get_if<std::string>(&found->value) : nullptr;
  // A secret cleared with SetString(key, "") is simply empty; any other value in clear is refused.
  if (!text || (found->kind == Kind::String && text->empty())) return "";
  if (found->kind != Kind::Secret) {
    if (logged) LogWarning("setting " + key + " is not stored as a secret; reading it as empty");
    return std::nullopt;
  }
  const SecretBox* box = store->box();
  auto plain = box ? box->Unseal(*text, key) : std::nullopt;
  if (!plain && logged) LogError("secret " + key + " does not decrypt; reading it as empty");
  return plain;
}

}  // namespace

std::string Settings::GetSecretString(const std::string& key) {
  std::lock_guard lock(mutex);
  return openSecret(key, true).value_or("");
}

bool Settings::SecretOpens(const std::string& key) {
  std::lock_guard lock(mutex);
  return openSecret(key, false).has_value();
}

}  // namespace eng
