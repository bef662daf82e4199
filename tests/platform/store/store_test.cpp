/*
 * Runs the store on real files in a temporary folder and checks what survives reopening or a kill,
 * which files are refused untouched, and what happens when the save is in use or cannot be
 * written. Tests prepare or damage the file behind the store's back, through SQLite or as raw
 * bytes, and compare the bytes afterwards. A store has to be closed before the same save is opened
 * again, so the tests use inner scopes or temporaries that end with their statement.
 */
#include "platform/store/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/core/log.h"
#include "support/temporary_folder.h"

namespace holdout {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Save : public testing::Test {
protected:
    std::string bytes() const {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }

    // The braces build the Store directly in the caller's place. A bare open() is a temporary,
    // closed at the end of its full expression.
    Store open() { return {file, log}; }

    /// The files in the folder besides the save.
    std::vector<std::string> others() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path() != file) names.push_back(entry.path().filename().string());
        }
        return names;
    }

    /// Runs SQL on the save as another program would.
    void runElsewhere(const std::string& sql) const {
        // SQLite creates the file if it is missing, which the test of table shapes relies on after
        // removing it.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    // The order of these members matters: file is built from folder, and lines must exist before
    // log, whose callback appends to it.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save.db";
    std::vector<std::string> lines;
    Log log{[this](const std::string& line) { lines.push_back(line); }};
};

/// For its scope no file can be written to, as on a full disk.
class FullDisk {
public:
    // By default SIGXFSZ ends a process that writes past its file size limit. With the signal
    // ignored, the write fails with an error instead, which the store can report.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to 0. The hard limit stays, because a process without
        // privileges could not raise it again and the destructor would be unable to restore the
        // old state.
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    void (*handler_)(int);
};

TEST_F(Save, KeepsIntegersAndTextsUnderCaseSensitiveKeys) {
    {
        Store store = open();
        store.writeInt("level", -3);
        // The key holds a quote, a semicolon and an SQL comment mark, which would break a
        // statement that had the key pasted into it.
        store.writeText("it's; --", "123");
        EXPECT_EQ(store.readInt("level"), -3);
    }
    const Store store = open();
    EXPECT_EQ(store.readInt("level"), -3);
    EXPECT_EQ(store.readInt("Level"), 0);
    EXPECT_EQ(store.readText("it's; --"), "123");
    // A text is not converted, even if it consists of digits: "123" reads as the integer 0, like a
    // missing key.
    EXPECT_EQ(store.readInt("it's; --"), 0);
}

TEST_F(Save, AKillKeepsWhatWasFlushedAndNothingAfter) {
    const auto writeAndDie = [&] {
        Store store = open();
        store.writeInt("SavedCash", 1000);
        store.flush();
        store.writeInt("SavedCash", 0);
        // SIGKILL cannot be caught, so no destructor runs and the 0 written after the flush is
        // never committed.
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so only that process dies; the test then opens the file
    // it left behind.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().readInt("SavedCash"), 1000);
}

TEST_F(Save, ADamagedFileIsRefusedAndLeftAsItWas) {
    open().writeInt("SavedCash", 1000);
    const std::string sound = bytes();
    std::string scrambled = sound;
    // Overwrites bytes 4096 to 4295. SQLite's header, the first 100 bytes, stays intact, so the
    // damage cannot be noticed from the header alone.
    std::fill_n(scrambled.begin() + 4096, 200, '\x7F');

    for (const std::string& damaged : {std::string("Dear diary,\n"), sound.substr(0, 4000), scrambled}) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT([&] { open(); },
                    ThrowsMessage<SaveError>(AllOf(HasSubstr(file), HasSubstr("move it away"))));
        EXPECT_EQ(bytes(), damaged);
    }
}

TEST_F(Save, AnotherShapeOfTheTableOrAnythingBesideItIsRefusedAndLeftAsItWas) {
    const std::string ours = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
    // Without a primary key every write adds a row and the first wins on reopening; the others fail every
    // commit, or undo it.
    for (const std::string& shape : {
             std::string("CREATE TABLE settings (key TEXT, value);"),
             std::string("CREATE TABLE settings (key INTEGER PRIMARY KEY, value);"),
             std::string("CREATE TABLE settings (key TEXT PRIMARY KEY, value, note NOT NULL) WITHOUT ROWID;"),
             std::string(
                 "CREATE TABLE settings (key TEXT PRIMARY KEY, value INTEGER) STRICT, WITHOUT ROWID;"),
             ours + "CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings; END;",
             ours + "CREATE INDEX byValue ON settings (value);",
             ours + "CREATE TABLE notes (text);",
             std::string("PRAGMA journal_mode = WAL; CREATE TABLE notes (text);"),
         }) {
        // Each shape starts without a file; otherwise its CREATE TABLE would meet the tables of
        // the shape before.
        std::filesystem::remove(file);
        runElsewhere(shape);
        const std::string before = bytes();
        EXPECT_THAT([&] { open(); },
                    ThrowsMessage<SaveError>(AllOf(HasSubstr(file), HasSubstr("move it away"))))
            << shape;
        EXPECT_EQ(bytes(), before) << shape;
        // No journal may be left behind either. This matters most for the last shape, since SQLite
        // keeps extra files beside a database in WAL mode while it is open.
        EXPECT_THAT(others(), testing::IsEmpty()) << shape;
    }
}

TEST_F(Save, ADeviceIsRefusedAndNothingIsMadeBesideIt) {
    for (const std::filesystem::path device : {"/dev/full", "/dev/null"}) {
        const std::filesystem::path journal = device.string() + "-journal";
        // The check is that nothing changed, not that the journal is absent, so a file that was
        // there before does not fail the test.
        const bool hadJournal = std::filesystem::exists(journal);
        EXPECT_THAT([&] { Store(device, log); },
                    ThrowsMessage<SaveError>(AllOf(HasSubstr(device), HasSubstr("not a regular file"))));
        EXPECT_EQ(std::filesystem::exists(journal), hadJournal);
    }
}

TEST_F(Save, AWholeNumberWrittenAsARealReadsAsThatNumber) {
    // This first write makes the table that the INSERT below needs, and the store is closed again
    // before the other connection opens the file.
    open().writeInt("Basis", 1);
    runElsewhere("INSERT INTO settings VALUES ('SavedCash', 5000.0), ('Half', 0.5), ('Huge', 1e300)");
    const Store store = open();
    EXPECT_EQ(store.readInt("SavedCash"), 5000);
    // 0.5 is not a whole number and 1e300 is beyond any integer type, so both read as 0.
    EXPECT_EQ(store.readInt("Half"), 0);
    EXPECT_EQ(store.readInt("Huge"), 0);
}

/// A save whose game was killed after five commits, so that its journal is left beside it.
class KilledSave : public Save {
protected:
    // SQLite's write-ahead log is a 32-byte header followed by frames, each a 24-byte header and
    // one page: 4120 bytes here.
    static constexpr std::size_t frameSize = 24 + 4096;  // Bytes, with the journal's page size.

    void SetUp() override {
        const auto commitAndDie = [&] {
            Store store = open();
            for (const int coins : {1000, 2000, 3000, 4000, 5000}) {
                store.writeInt("SavedCash", coins);
                // Flushing after each value makes five separate commits, so losing the last one
                // leaves 4000 to be read.
                store.flush();
            }
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
        original = bytes();
        journal = readJournal();
        ASSERT_EQ((journal.size() - 32) % frameSize, 0U);
        // Six frames or more keep the second frame, damaged in a later test, well away from the
        // last one.
        ASSERT_GE((journal.size() - 32) / frameSize, 6U);
    }

    std::string readJournal() const {
        std::ostringstream text;
        text << std::ifstream(journalFile, std::ios::binary).rdbuf();
        return text.str();
    }

    std::filesystem::path journalFile = file.string() + "-wal";
    std::string original;
    std::string journal;
};

TEST_F(KilledSave, AJournalTornAtItsEndIsRecovered) {
    // This open may change both files, so they are put back from the copies taken in SetUp before
    // the torn journal is tried.
    EXPECT_EQ(open().readInt("SavedCash"), 5000);
    // As when the kill came while the last commit was being written.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << original;
    // Cuts 2060 bytes, which leaves half of the last frame.
    std::ofstream(journalFile, std::ios::binary) << journal.substr(0, journal.size() - frameSize / 2);
    EXPECT_EQ(open().readInt("SavedCash"), 4000);
}

TEST_F(KilledSave, ADamagedJournalIsRefusedAndBothFilesAreLeftAsTheyWere) {
    const std::size_t frames = (journal.size() - 32) / frameSize;
    // In the header, in a frame in the middle, in the page of the last frame and in its salt.
    for (const std::size_t at : {std::size_t{20}, 32 + frameSize + 500, 32 + (frames - 1) * frameSize + 100,
                                 32 + (frames - 1) * frameSize + 9}) {
        std::string damaged = journal;
        // XOR with a value other than zero changes the byte whatever it was.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        std::ofstream(journalFile, std::ios::binary) << damaged;
        EXPECT_THAT([&] { open(); }, ThrowsMessage<SaveError>(AllOf(HasSubstr(file), HasSubstr(journalFile),
                                                                    HasSubstr("damaged"))))
            << "damage at byte " << at;
        EXPECT_EQ(bytes(), original);
        EXPECT_EQ(readJournal(), damaged);
        EXPECT_THAT(others(), testing::ElementsAre("save.db-wal"));
    }
}

TEST_F(Save, ASecondUserIsTurnedAwayAndTheFirstGoesOn) {
    open().writeInt("SavedCash", 1);
    Store first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<SaveError>(HasSubstr("in use")));
    first.writeInt("SavedCash", 2);
    EXPECT_TRUE(first.flush());
}

TEST_F(Save, AFailedCommitIsLoggedOnceAndTriedAgain) {
    {
        Store store = open();
        int failures = 0;
        {
            const FullDisk full;
            EXPECT_TRUE(store.flush()) << "without writes there is no I/O";
            store.writeInt("SavedCash", 1000);
            // The write stays pending through three failed flushes, which together log one line.
            // It is not repeated by the test: the flush after the limit is lifted commits it.
            for (int i = 0; i < 3; ++i) failures += store.flush() ? 0 : 1;
        }
        EXPECT_EQ(failures, 3);
        EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("error: cannot write the save")));
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(open().readInt("SavedCash"), 1000);
}

}  // namespace
}  // namespace holdout
