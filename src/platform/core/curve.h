#pragma once

#include <initializer_list>
#include <vector>

namespace holdout {

/// A cubic Hermite curve through keys, held at its end values outside them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float evaluate(float time) const;

    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace holdout
