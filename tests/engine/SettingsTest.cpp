/*
 * Checks the key-value settings store against real files: persistence, kinds of value, file
 * permissions, damage, sudden process death and encrypted secrets. Settings is static, so one
 * store is open per process and each test must close it before another directory is opened. Tests
 * that care about the disk close and reopen the store, which forces values to come from the file.
 * Secrets depend on two files together, the database and install.key, and several tests alter one
 * of them while the store is closed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::Settings;

// Keeps the permission bits and drops the file type. A file that cannot be examined gives 0, so a
// missing file fails a comparison with 0600.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Reads raw bytes, NULs included. A file that cannot be opened reads as an empty string.
std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on the store's file behind its back, as a tamperer or a damaged disk would.
void rawSql(const std::string& db, const std::string& sql) {
  sqlite3* handle = nullptr;
  // A failed ASSERT returns from this helper alone, not from the calling test, and needs the
  // helper to return void. Callers close the store first so that two connections do not compete
  // for the file.
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
  sqlite3_close(handle);
}

// Gives each test its own directory with an open store. The member dir lives until after TearDown,
// so the store is closed before the directory object goes away.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Settings::Open(dir.path())); }
  void TearDown() override { Settings::Close(); }
  void Reopen() {
    Settings::Close();
    ASSERT_TRUE(Settings::Open(dir.path()));
  }
  std::string db() const { return dir.file("settings.db"); }

  ScratchDir dir;
};

// The alternative held by the variant decides whether SetInt or SetString, and later which getter,
// is used.
struct Entry {
  std::string key;
  std::variant<int, std::string> value;
};

TEST_F(SettingsTest, ValuesSurviveAReopenUnderCaseSensitiveKeys) {
  // Pairs such as SOUND and sound differ in case alone, so a case-insensitive key would make one
  // overwrite the other. Quotes and SQL text must be kept as plain data. The entry with embedded
  // NULs passes explicit lengths, 7 and 8 bytes, because a string built from a bare literal would
  // stop at the first NUL.
  const std::vector<Entry> entries = {
      {"SOUND", 1},
      {"sound", 0},
      {"VIBRATE", 1},
      {"vibrate", -7},
      {"startSec", INT_MAX},
      {"low", INT_MIN},
      {"UN", std::string("Asha")},
      {"un", std::string("other")},
      {"APP_PAUSE", std::string("")},
      {"Timer", std::string("2024-05-01 10:22:03\nsecond line \xE2\x82\xB9")},
      {"it's", std::string("a'); DROP TABLE settings; --")},
      {std::string("nul\0key", 7), std::string("with\0nul", 8)},
  };
  for (const auto& e : entries) {
    if (auto* n = std::get_if<int>(&e.value))
      ASSERT_TRUE(Settings::SetInt(e.key, *n));
    else
      ASSERT_TRUE(Settings::SetString(e.key, std::get<std::string>(e.value)));
  }
  // Everything is written before the reopen, so a later entry that overwrote an earlier one would
  // be noticed too.
  Reopen();
  for (const auto& e : entries) {
    SCOPED_TRACE(e.key);
    EXPECT_TRUE(Settings::HasKey(e.key));
    if (auto* n = std::get_if<int>(&e.value))
      EXPECT_EQ(Settings::GetInt(e.key), *n);
    else
      EXPECT_EQ(Settings::GetString(e.key), std::get<std::string>(e.value));
  }
}

TEST_F(SettingsTest, MissingKeysReadZeroAndEmptyAndAnEmptyStringIsStillAKey) {
  EXPECT_EQ(Settings::GetInt("MUSIC"), 0);
  EXPECT_EQ(Settings::GetString("ULT"), "");
  // Both getters return a default for a missing key, so HasKey is what tells a missing string from
  // a stored empty one.
  EXPECT_FALSE(Settings::HasKey("ULT"));

  Settings::SetString("ULT", "");
  EXPECT_TRUE(Settings::HasKey("ULT"));
  EXPECT_FALSE(Settings::HasKey("ult"));
}

TEST_F(SettingsTest, AKeyHoldsOneKindAndTheOtherKindReadsAsMissing) {
  Settings::SetString("k", "12");
  // The text "12" is not converted to a number; the int getter treats a string entry as absent.
  // Setting the int then replaces the string under the same key.
  EXPECT_EQ(Settings::GetInt("k"), 0);
  Settings::SetInt("k", 5);
  EXPECT_EQ(Settings::GetInt("k"), 5);
  EXPECT_EQ(Settings::GetString("k"), "");
}

TEST_F(SettingsTest, DeleteAllRemovesEveryKeyForGood) {
  Settings::SetInt("SOUND", 1);
  Settings::SetString("UID", "u-1");
  Settings::SetSecretString("PS", "pw");
  ASSERT_TRUE(Settings::DeleteAll());
  // Reopening proves that the removal reached the file and covers the secret as well as the plain
  // values.
  Reopen();
  for (const char* key : {"SOUND", "UID", "PS"}) EXPECT_FALSE(Settings::HasKey(key)) << key;
  EXPECT_EQ(Settings::GetInt("SOUND"), 0);
  EXPECT_EQ(Settings::GetSecretString("PS"), "");
  // The store is still usable afterwards.
  Settings::SetInt("SOUND", 1);
  EXPECT_EQ(Settings::GetInt("SOUND"), 1);
}

TEST(SettingsFiles, AreOwnerOnlyWhateverTheUmask) {
  ScratchDir dir;
  // With a mask of 0 nothing is filtered from the modes asked for at creation, so 0600 must come
  // from the store itself. The mask is process-wide and is put back at the end.
  mode_t old = ::umask(0);
  ASSERT_TRUE(Settings::Open(dir.path()));
  Settings::SetInt("SOUND", 1);
  Settings::SetSecretString("AT", "token");
  // Checked while the store is open, since SQLite keeps its -wal and -shm files beside the
  // database during use. The secret set above brings install.key into being.
  for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm", "install.key"})
    EXPECT_EQ(modeOf(dir.file(name)), 0600u) << name;
  Settings::Close();
  ::umask(old);
}

TEST(SettingsFiles, AnExistingWiderFileIsNarrowedOnOpen) {
  ScratchDir dir;
  { std::ofstream(dir.file("settings.db")); }
  ::chmod(dir.file("settings.db").c_str(), 0644);
  // The file is empty, which SQLite accepts as a new database, so this Open takes the normal path
  // and not the one for damage. The chmod fixes the starting mode at 0644 whatever the umask.
  ASSERT_TRUE(Settings::Open(dir.path()));
  EXPECT_EQ(modeOf(dir.file("settings.db")), 0600u);
  Settings::Close();
}

// A damaged file is not read as empty in silence: it is reported, kept aside for a person to
// look at, and the client goes on with fresh settings.
TEST(SettingsFiles, ADamagedFileIsReportedAndMovedAside) {
  // Each case writes a different kind of broken file at the given path before the store is opened.
  struct Case {
    const char* name;
    std::function<void(const std::string& db)> damage;
  };
  const Case cases[] = {
      {"not a database", [](const std::string& db) { std::ofstream(db) << std::string(4096, 'x'); }},
      {"corrupt pages",
       [](const std::string& db) {
         sqlite3* raw = nullptr;
         sqlite3_open(db.c_str(), &raw);
         // The page size must be set before the first table is created. One transaction around the
         // inserts spares a disk sync for each row.
         sqlite3_exec(raw, "PRAGMA page_size=1024; CREATE TABLE t(k TEXT PRIMARY KEY, v TEXT); BEGIN;", nullptr, nullptr, nullptr);
         // 400 rows of about 200 bytes give well over 80,000 bytes, so the file reaches far beyond
         // the area overwritten below.
         for (int i = 0; i < 400; ++i)
           sqlite3_exec(raw, ("INSERT INTO t VALUES('key" + std::to_string(i) + "','" + std::string(200, 'v') + "')").c_str(),
                        nullptr, nullptr, nullptr);
         sqlite3_exec(raw, "COMMIT;", nullptr, nullptr, nullptr);
         sqlite3_close(raw);
         std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
         // Byte 20480 is where page 21 begins at 1024 bytes a page, and 3000 bytes spoil that
         // page, the next and most of page 23. The header stays intact, so the file still looks
         // like a database and the damage shows only deeper in. Opening for both input and output
         // keeps the rest of the file.
         file.seekp(20 * 1024);
         file << std::string(3000, '\x7f');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::string db = dir.file("settings.db");
    c.damage(db);
    // Copied before Open can touch the file. The later comparison skips the first 100 bytes, the
    // SQLite header; for the 4096-byte case it covers the remaining 3996.
    const std::string damaged = contentOf(db);
    eng::Log::Capture(true);
    EXPECT_TRUE(Settings::Open(dir.path()));
    const std::string log = eng::Log::Captured();
    eng::Log::Capture(false);
    EXPECT_NE(log.find("settings file " + db + " is damaged; moved aside"), std::string::npos) << log;
    // Kept for a person to look at (opening it may have marked its header).
    EXPECT_EQ(contentOf(db + ".damaged").substr(100, 4000), damaged.substr(100, 4000));
    // The replacement is a real file and not the in-memory fallback, and it takes writes straight
    // away.
    EXPECT_TRUE(Settings::onDisk());
    EXPECT_TRUE(Settings::SetString("ULT", "guest"));
    EXPECT_EQ(Settings::GetString("ULT"), "guest");
    Settings::Close();
  }
}

TEST(SettingsDurability, AValueSetIsOnDiskWhenTheProcessIsKilledRightAfter) {
  ScratchDir dir;
  // An SQLite connection must not be carried across a fork, so the parent holds none at that
  // point.
  Settings::Close();  // the child opens its own connection
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // SIGKILL cannot be caught, so no destructor, exit handler or Close gets a chance to flush.
    // What the parent reads later must have been handed to the system before each setter returned.
    bool ok = Settings::Open(dir.path()) && Settings::SetInt("startSec", 42) && Settings::SetString("APP_PAUSE", "T") &&
              Settings::SetSecretString("PS", "s3cret");
    // _exit leaves the child without running the test framework's exit work a second time. Status
    // 3 means a setter failed, 4 that the signal did not end the process.
    if (!ok) ::_exit(3);
    ::raise(SIGKILL);
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Confirms death by the signal; a normal exit would make the durability check below meaningless.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_TRUE(Settings::Open(dir.path()));
  EXPECT_EQ(Settings::GetInt("startSec"), 42);
  EXPECT_EQ(Settings::GetString("APP_PAUSE"), "T");
  EXPECT_EQ(Settings::GetSecretString("PS"), "s3cret");
  Settings::Close();
}

TEST_F(SettingsTest, SecretsRoundTripAndNeverReachTheDiskOrTheLogInClear) {
  // The odd word in the middle serves as a marker to search for in the files and the log. The
  // trailing bytes check that non-ASCII text survives encryption.
  const std::string password = "Pa55-unmistakable-\xE2\x82\xB9";
  eng::Log::Capture(true);
  ASSERT_TRUE(Settings::SetSecretString("PS", password));
  EXPECT_EQ(Settings::GetSecretString("PS"), password);
  // The second read has to decrypt from disk with the stored key, not from anything kept in
  // memory.
  Reopen();
  EXPECT_EQ(Settings::GetSecretString("PS"), password);
  // Read as a plain string, a secret gives nothing (not its ciphertext).
  EXPECT_EQ(Settings::GetString("PS"), "");
  std::string logged = eng::Log::Captured();
  eng::Log::Capture(false);

  Settings::Close();
  for (const char* name : {"settings.db", "settings.db-wal", "install.key"})
    EXPECT_EQ(contentOf(dir.file(name)).find("unmistakable"), std::string::npos) << name;
  EXPECT_EQ(logged.find("unmistakable"), std::string::npos);
}

TEST_F(SettingsTest, ASecretClearedWithAnEmptyStringReadsEmptyQuietly) {
  Settings::SetSecretString("PS", "pw");
  // Writing an empty plain string over a secret is the way to clear it, so the secret getter must
  // not report it as a failed decryption.
  Settings::SetString("PS", "");
  eng::Log::Capture(true);
  EXPECT_EQ(Settings::GetSecretString("PS"), "");
  EXPECT_EQ(eng::Log::Captured(), "");
  eng::Log::Capture(false);
}

// One way of altering the stored row. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct Tampering {
  const char* name;
  const char* sql;
};

class SecretTamperingTest : public SettingsTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(SecretTamperingTest, ASecretThatDoesNotDecryptReadsEmptyWithALogLine) {
  Settings::SetSecretString("PS", "pw-original-value");
  // The second secret supplies a valid ciphertext for the case that copies one key's value onto
  // another.
  Settings::SetSecretString("AT", "at-other-value");
  Settings::Close();
  rawSql(db(), GetParam().sql);
  ASSERT_TRUE(Settings::Open(dir.path()));
  // Capture starts after Open, so the log holds just what the failed read wrote.
  eng::Log::Capture(true);
  EXPECT_EQ(Settings::GetSecretString("PS"), "");
  std::string logged = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(logged.find("PS"), std::string::npos);
  // The log may name the key but not the content. Each plaintext used here contains "value", so a
  // leak of any of them would be found by this one search.
  EXPECT_EQ(logged.find("value"), std::string::npos);
}

// Stored secrets look like "v1:" followed by Base64, and each case breaks one part of that.
// FlippedByte swaps the 11th character for a different one: A becomes B, anything else becomes A.
// OtherVersion drops the first three characters and puts "v9:" in their place. MovedFromAnotherKey
// keeps the ciphertext whole, so it fails only if a secret is bound to the key it was stored
// under.
INSTANTIATE_TEST_SUITE_P(
    Tamperings, SecretTamperingTest,
    ::testing::Values(
        Tampering{"FlippedByte", "UPDATE settings SET value = substr(value, 1, 10) || "
                                 "(CASE substr(value, 11, 1) WHEN 'A' THEN 'B' ELSE 'A' END) || substr(value, 12) "
                                 "WHERE key = 'PS'"},
        Tampering{"Truncated", "UPDATE settings SET value = substr(value, 1, 20) WHERE key = 'PS'"},
        Tampering{"OtherVersion", "UPDATE settings SET value = 'v9:' || substr(value, 4) WHERE key = 'PS'"},
        Tampering{"NotBase64", "UPDATE settings SET value = 'v1:!!!!' WHERE key = 'PS'"},
        Tampering{"MovedFromAnotherKey",
                  "UPDATE settings SET value = (SELECT value FROM settings WHERE key = 'AT') WHERE key = 'PS'"},
        Tampering{"StoredInClear", "UPDATE settings SET value = 'pw-clear-value' WHERE key = 'PS'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, SecretsOfAnotherInstallKeyDoNotOpen) {
  Settings::SetSecretString("PS", "pw");
  Settings::Close();
  ScratchDir other;
  ASSERT_TRUE(Settings::Open(other.path()));
  Settings::SetSecretString("X", "x");  // makes the other install's key
  Settings::Close();
  // rename replaces the first install's key file, leaving its database untouched. Secrets are thus
  // tied to the key file beside them, and copying a database alone does not carry them over.
  ASSERT_EQ(::rename(other.file("install.key").c_str(), dir.file("install.key").c_str()), 0);
  ASSERT_TRUE(Settings::Open(dir.path()));
  EXPECT_EQ(Settings::GetSecretString("PS"), "");
}

TEST(SettingsInMemory, WithoutADataDirectoryValuesWorkButAreNotKept) {
  ScratchDir dir;
  Settings::Close();
  // With no store open, setters and getters work on memory. Opening a directory later starts from
  // its file, and the values held in memory are not merged into it.
  EXPECT_FALSE(Settings::onDisk());
  Settings::SetInt("SOUND", 1);
  Settings::SetSecretString("PS", "pw");
  EXPECT_EQ(Settings::GetInt("SOUND"), 1);
  EXPECT_EQ(Settings::GetSecretString("PS"), "pw");
  ASSERT_TRUE(Settings::Open(dir.path()));
  EXPECT_TRUE(Settings::onDisk());
  EXPECT_FALSE(Settings::HasKey("SOUND"));
  Settings::Close();
}

}  // namespace
