/*
 * Finds objects by name, calls described handlers on their components, and turns error lines left
 * in the log into test failures.
 */
#include "support/game_test.h"

namespace holdout {

Object& GameTest::object(std::string_view name) const {
    Object* found = scene().root().findNamed(name);
    if (found == nullptr) throw std::out_of_range(fmt::format("no object is named '{}'", name));
    return *found;
}

void GameTest::call(std::string_view objectName, std::string_view className, std::string_view handler) const {
    const ClassInfo& info = game().registry().named(className);
    for (const auto& component : object(objectName).components()) {
        // Where several components match the class, only the first one gets the call.
        if (info.isInstance(*component)) {
            info.handler(handler).call(*component, {});
            return;
        }
    }
    throw std::out_of_range(fmt::format("'{}' has no {}", objectName, className));
}

void GameTest::TearDown() {
    for (const std::string& line : takeLog()) {
        // ADD_FAILURE does not end the function, so each error line is reported and not just the
        // first.
        if (line.starts_with("error:")) ADD_FAILURE() << line;
    }
}

}  // namespace holdout
