#pragma once

namespace holdout {

class Object;

/// Implemented by the component that lets the character on its object drive. The character asks it afresh
/// whenever it needs to know, so an exit needs no announcement.
class Driver {
public:
    /// Null on foot, and while getting in or out.
    virtual Object* drivenVehicle() const = 0;

protected:
    ~Driver() = default;
};

}  // namespace holdout
