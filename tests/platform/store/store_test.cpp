#include "platform/store/store.h"

#include <gmock/gmock.h>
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

    Store open() { return {file, log}; }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save.db";
    std::vector<std::string> lines;
    Log log{[this](const std::string& line) { lines.push_back(line); }};
};

/// For its scope no file can be written to, as on a full disk.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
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
        store.writeText("it's; --", "123");
        EXPECT_EQ(store.readInt("level"), -3);
    }
    const Store store = open();
    EXPECT_EQ(store.readInt("level"), -3);
    EXPECT_EQ(store.readInt("Level"), 0);
    EXPECT_EQ(store.readText("it's; --"), "123");
    EXPECT_EQ(store.readInt("it's; --"), 0);
}

TEST_F(Save, AKillKeepsWhatWasFlushedAndNothingAfter) {
    const auto writeAndDie = [&] {
        Store store = open();
        store.writeInt("SavedCash", 1000);
        store.flush();
        store.writeInt("SavedCash", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().readInt("SavedCash"), 1000);
}

TEST_F(Save, ADamagedFileIsRefusedAndLeftAsItWas) {
    open().writeInt("SavedCash", 1000);
    const std::string sound = bytes();
    std::string scrambled = sound;
    std::fill_n(scrambled.begin() + 4096, 200, '\x7F');

    for (const std::string& damaged : {std::string("Dear diary,\n"), sound.substr(0, 4000), scrambled}) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT([&] { open(); },
                    ThrowsMessage<SaveError>(AllOf(HasSubstr(file), HasSubstr("move it away"))));
        EXPECT_EQ(bytes(), damaged);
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
