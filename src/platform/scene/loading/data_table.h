#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct lua_State;

namespace holdout {

/// Data that the game hands to scene files, which read it as a table that they cannot change. A table that
/// is used in several places is one table to the scene too.
class DataTable {
public:
    using Field = std::variant<bool, std::int64_t, std::string, std::shared_ptr<const DataTable>>;

    /// Adds to the list part.
    DataTable& add(Field item);
    /// Sets a named entry; an empty text leaves it out, as an item that has no such name.
    DataTable& set(std::string key, Field value);

    const std::vector<Field>& items() const { return items_; }
    const std::vector<std::pair<std::string, Field>>& entries() const { return entries_; }

private:
    std::vector<Field> items_;
    std::vector<std::pair<std::string, Field>> entries_;
};

/// Tables that scene files `require` by name, in place of a file of the scenes folder.
using ProvidedModules = std::map<std::string, std::shared_ptr<const DataTable>, std::less<>>;

/// Leaves `table` on top of the state's stack as a table whose every write raises an error naming `module`.
void pushReadOnly(lua_State* lua, const DataTable& table, const std::string& module);

}  // namespace holdout
