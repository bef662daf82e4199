#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/codec.h"

namespace holdout {

/// Several buttons that do one thing. A scene writes it as a list of action names.
struct ActionSet {
    std::vector<Action> actions;

    /// Calls `listener` whenever one of the buttons goes down.
    template <class Owner, class Listener>
    void subscribe(Input& input, Owner& owner, Listener listener) const {
        for (Action action : actions) input.started(action).subscribe(owner, listener);
    }

    void unsubscribe(Input& input, const Component& owner) const {
        for (Action action : actions) input.started(action).unsubscribe(owner);
    }
};

template <>
struct Codec<ActionSet> {
    static void load(ActionSet& field, const Value& value, Resolver& resolver) {
        Codec<std::vector<Action>>::load(field.actions, value, resolver);
    }
    static Reading read(const ActionSet& field) { return Codec<std::vector<Action>>::read(field.actions); }
};

}  // namespace holdout
