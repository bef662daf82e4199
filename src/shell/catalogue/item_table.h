#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/scene/loading/data_table.h"
#include "shell/catalogue/catalogue.h"

namespace holdout {

/// The name under which scene files `require` the item table.
inline constexpr std::string_view itemTableModule = "catalogue";

/// The items as scenes read them: every item in order, with its stem, ladder, threshold, family and the
/// names that the game gives its classes, fields and handlers; and each family under its name, as the list
/// of its items with its shop and restorer. `items` is the catalogue unless a test gives another.
std::shared_ptr<const DataTable> itemTable(std::span<const ShopItem> items = catalogue);

}  // namespace holdout
