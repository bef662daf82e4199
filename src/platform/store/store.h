#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace holdout {

class Log;
class SaveFile;

/// The save cannot be opened or written. The message names the file and says what to do.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save: integers and texts under case-sensitive keys. Reads come from memory; the writes since the
/// last flush reach the disk together or not at all.
class Store {
public:
    using Stored = std::variant<int, std::string>;

    /// Opens or creates the file and keeps other processes out of it. Throws `SaveError`.
    Store(const std::filesystem::path& file, Log& log);
    ~Store();

    /// 0 for a key that is absent or holds a text.
    int readInt(std::string_view key) const;
    /// Empty for a key that is absent or holds an integer.
    std::string_view readText(std::string_view key) const;

    void writeInt(std::string_view key, int value) { write(key, value); }
    void writeText(std::string_view key, std::string_view text) { write(key, std::string(text)); }

    /// Makes the writes so far durable; the game does so after every frame. If that fails it is logged
    /// once, the writes are kept for the next flush, and the result is false.
    bool flush();

    /// Every key with its value, for tests.
    std::map<std::string, Stored> contents() const { return {values_.begin(), values_.end()}; }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void write(std::string_view key, Stored value);

    std::unique_ptr<SaveFile> file_;
    Log& log_;
    std::unordered_map<std::string, Stored, KeyHash, std::equal_to<>> values_;
    std::set<std::string> unsaved_;
    bool failing_ = false;
};

}  // namespace holdout
