#pragma once

#include "platform/scene/description.h"
#include "wardrobe/pattern/row.h"

namespace holdout {

/// Describes each object of a row as a field of its own, under its name in the series.
template <class T>
void describeRow(Description<T>& description, const Series& series, Row T::*row) {
    for (int number = series.first; number <= series.last; ++number) {
        description.field(series.nameOf(number),
                          [row, number](T& owner) -> Ref<Object>& { return (owner.*row)[number]; });
    }
}

/// Describes an indexed method as one handler for each name in the series.
template <class T>
void describeHandlers(Description<T>& description, const Series& series, void (T::*method)(int)) {
    for (int number = series.first; number <= series.last; ++number) {
        description.handler(series.nameOf(number), [method, number](T& owner) { (owner.*method)(number); });
    }
}

}  // namespace holdout
