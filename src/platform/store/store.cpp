/*
 * Serves the save from a map in memory that is filled once, at construction, from a SaveFile. A
 * write changes the map and notes its key in unsaved_; flush, which the destructor also calls,
 * commits the latest value of those keys in one go.
 */
#include "platform/store/store.h"

#include "platform/core/log.h"
#include "platform/store/save_file.h"

namespace holdout {

Store::Store(const std::filesystem::path& file, Log& log)
    : file_(std::make_unique<SaveFile>(file)), log_(log) {
    for (auto& row : file_->readAll()) values_.insert(std::move(row));
}

Store::~Store() {
    flush();
}

int Store::readInt(std::string_view key) const {
    const auto found = values_.find(key);
    const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : 0;
}

std::string_view Store::readText(std::string_view key) const {
    const auto found = values_.find(key);
    const std::string* text = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text != nullptr ? *text : std::string_view();
}

bool Store::flush() {
    if (unsaved_.empty()) return true;

    SaveFile::Rows rows;
    for (const std::string& key : unsaved_) rows.emplace_back(key, values_.at(key));
    try {
        file_->commit(rows);
    } catch (const SaveError& error) {
        // The exchange yields the old flag, so a run of failing flushes logs only its first error,
        // until a success clears the flag.
        if (!std::exchange(failing_, true)) log_.error("{}", error.what());
        return false;
    }
    unsaved_.clear();
    failing_ = false;
    return true;
}

void Store::write(std::string_view key, Stored value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
}

}  // namespace holdout
