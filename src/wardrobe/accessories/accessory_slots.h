#pragma once

#include <string>

#include "wardrobe/pattern/slot.h"

namespace holdout {

inline constexpr int accessorySlotCount = 6;
/// The slot whose items are made of skin, and so come in both tones.
inline constexpr int tonedAccessorySlot = 5;

/// The table of accessory slot 1 to 6.
const Slot& accessorySlot(int slot);

/// The field in which that slot's preview and level script show the value that they read last.
std::string accessoryReadingName(int slot);

}  // namespace holdout
