/*
 * Sorts the keys once, at construction, so that evaluation can find the two neighbours of a time
 * by binary search and run a cubic between them.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace holdout {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key strictly later than `time`. The key before it is therefore at or before
    // `time`, which keeps `span` above 0 even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = next[-1];
    const Key& to = *next;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float rest = 1 - s;
    return from.value + (to.value - from.value) * s * s * (3 - 2 * s) +
           span * s * rest * (from.outTangent * rest - to.inTangent * s);
}

}  // namespace holdout
