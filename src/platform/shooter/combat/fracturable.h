#pragma once

namespace holdout {

/// Implemented by a component whose object an `Explosion` breaks apart.
class Fracturable {
public:
    virtual void fracture() = 0;

protected:
    ~Fracturable() = default;
};

}  // namespace holdout
