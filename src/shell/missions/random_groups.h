#pragma once

#include <array>
#include <span>

#include "platform/scene/component.h"

namespace holdout {

/// Leaves exactly one of a few groups of mission objects switched on, drawn by lot when it starts.
class RandomGroup : public Component {
protected:
    void chooseOne(std::span<const Ref<Object>> groups);
};

/// Which five items the collection mission spreads.
class _Item5Random : public RandomGroup {
public:
    Ref<Object> item1;
    Ref<Object> item2;
    Ref<Object> item3;
    Ref<Object> item4;
    Ref<Object> item5;

    static void describe(Description<_Item5Random>& description);

private:
    void onStart() override { chooseOne(std::to_array({item1, item2, item3, item4, item5})); }
};

/// Which of three crowds the kill mission sends.
class _3KillRandom : public RandomGroup {
public:
    Ref<Object> enemy1;
    Ref<Object> enemy2;
    Ref<Object> enemy3;

    static void describe(Description<_3KillRandom>& description);

private:
    void onStart() override { chooseOne(std::to_array({enemy1, enemy2, enemy3})); }
};

/// Which of two layouts the survival mission uses.
class _2KillRandom : public RandomGroup {
public:
    Ref<Object> Survival1;
    Ref<Object> Survival2;

    static void describe(Description<_2KillRandom>& description);

private:
    void onStart() override { chooseOne(std::to_array({Survival1, Survival2})); }
};

}  // namespace holdout
