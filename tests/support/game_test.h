#pragma once

#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace holdout {

/// The fixture behind most tests: the real game, with only its clocks replaced. A test fails if it leaves
/// an error in the log; one that expects errors takes them with `takeLog`.
class GameTest : public testing::Test, public HeadlessGame {
protected:
    /// The first object of that name; a missing one fails the test.
    Object& object(std::string_view name) const;

    /// The `T` on the object of that name.
    template <class T>
    T& component(std::string_view name) const {
        return *object(name).get<T>();
    }

    /// The first `T` in the scene, shown or not.
    template <class T>
    T& component() const {
        return *scene().root().getAllBelow<T>().at(0);
    }

    /// Calls a described handler without arguments, as a button bound to it would, on the component of that
    /// class on the object of that name.
    void call(std::string_view objectName, std::string_view className, std::string_view handler) const;

    void TearDown() override;
};

}  // namespace holdout
