/*
 * Builds the constant tables from which the accessory roles take their options and object names.
 * Each slot supplies a key and its options; slotOf derives the rows from the number of options,
 * with a special case for the toned slot.
 */
#include "wardrobe/accessories/accessory_slots.h"

#include <fmt/core.h>

namespace holdout {
namespace {

// Each option's code and hit points, from wearing nothing on.
constexpr auto options1 = std::to_array<Option>({{0}, {1, 300}, {2, 150}});
constexpr auto options2 = std::to_array<Option>({{0}, {1, 150}, {2, 150}, {3, 150}, {4, 300}});
constexpr auto options3 = std::to_array<Option>({{0}, {1, 150}});
constexpr auto options4 = std::to_array<Option>({{0}, {1, 300}, {2, 300}});
// Two items in two tones give four codes, which are not consecutive. The rows therefore go by an
// option's position, 0 to 4, and not by its code.
constexpr auto options5 = std::to_array<Option>({{0}, {11, 300}, {12, 300}, {21, 300}, {22, 300}});
constexpr auto options6 = std::to_array<Option>({{0}, {1, 300}});

constexpr Slot slotOf(int slot, std::string_view key, std::span<const Option> options) {
    const bool toned = slot == tonedAccessorySlot;
    // Option 0 is wearing nothing, so slot 2 with five options ends at 4. In the toned slot 4 is
    // the last option but 2 the last item, which is why marks and displays go through itemOfToned.
    const int lastOption = static_cast<int>(options.size()) - 1;
    const auto perItem = [&](std::string_view pattern) {
        return Series{pattern, 0, toned ? itemOfToned(lastOption) : lastOption, false, {}, slot};
    };
    // Wearing nothing has no tone, so its name is given whole beside the toned pattern.
    const Series perOption = toned ? Series{"Accessories5_{n}_{tone}", 0, lastOption, true, "Accessories5_0"}
                                   : perItem("Accessories{slot}_{n}");
    return {
        .choice = {.key = key, .firstNumber = 0, .options = options},
        .handlers = perOption,
        .marks = perItem("MarkAccessories{slot}_{n}"),
        .models = perOption,
        .displays = perItem("Accessories{slot}_{n}_Main"),
    };
}

// Order matters: accessorySlot finds a slot by its position here.
constexpr std::array<Slot, accessorySlotCount> slots{
    slotOf(1, "Access1", options1), slotOf(2, "Access2", options2), slotOf(3, "Access3", options3),
    slotOf(4, "Access4", options4), slotOf(5, "Access5", options5), slotOf(6, "Access6", options6),
};

}  // namespace

// A number outside 1 to 6 throws std::out_of_range; 0 wraps round to a huge index and is caught as
// well. The reference stays valid for the whole run.
const Slot& accessorySlot(int slot) {
    return slots.at(static_cast<std::size_t>(slot - 1));
}

std::string accessoryReadingName(int slot) {
    // The second slot spells it as the first does.
    return fmt::format("Accessories{}Num", slot == 2 ? 1 : slot);
}

}  // namespace holdout
