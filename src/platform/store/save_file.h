#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/store.h"

struct sqlite3;

namespace holdout {

/// The SQLite file behind the store: one table of keys and values. Its functions throw `SaveError`.
class SaveFile {
public:
    using Rows = std::vector<std::pair<std::string, Store::Stored>>;

    /// Opens or creates the file and locks it. One that is refused is left as it was, with nothing new beside
    /// it: a file that is not a regular one, a damaged one or its damaged journal, or one with anything in it
    /// but the table of the save.
    explicit SaveFile(std::filesystem::path path);

    /// A value that is neither a text nor a 32-bit whole number is left out here, and stays in the file.
    Rows readAll();
    /// All of the rows or none.
    void commit(const Rows& rows);

private:
    class Statement;
    class Transaction;

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void open(const std::filesystem::path& file);
    /// Whether the file holds the table already.
    bool requireSound();
    void execute(const char* sql);
    [[noreturn]] void fail(int code) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace holdout
