#pragma once

#include <filesystem>

namespace holdout {

/// Whether the save's write-ahead journal is one that SQLite would recover as it was written: absent or
/// empty, or a sound header followed by sound frames, the last of which alone a kill may have cut short or
/// left wrong. Damage anywhere else would make SQLite drop, without a word, the commits that follow it.
bool isJournalIntact(const std::filesystem::path& journal);

}  // namespace holdout
