#include "support/game_test.h"

namespace holdout {

Object& GameTest::object(std::string_view name) const {
    Object* found = scene().root().findNamed(name);
    if (found == nullptr) throw std::out_of_range(fmt::format("no object is named '{}'", name));
    return *found;
}

void GameTest::TearDown() {
    for (const std::string& line : takeLog()) {
        if (line.starts_with("error:")) ADD_FAILURE() << line;
    }
}

}  // namespace holdout
