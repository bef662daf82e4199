#pragma once

#include "platform/scene/ref.h"

namespace holdout {

/// Gives each class `Self` a static `instance` of its own: the component that was created last.
template <class Self, class Base>
class Singleton : public Base {
public:
    static inline Ref<Self> instance;

protected:
    using Base::Base;

private:
    void onCreate() override { instance = static_cast<Self*>(this); }
};

}  // namespace holdout
