#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "platform/scene/description.h"

namespace holdout {

/// The component classes that scenes can use, by name.
class Registry {
public:
    /// A class without a public default constructor is only a base: tests can ask for it, scenes cannot.
    template <std::derived_from<Component> T>
    void add(std::string_view name) {
        ClassInfo& info = addClass(name, typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(new T()); };
        }
        info.isInstance = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        Description<T>::describeWith(&T::describe, info);
    }

    /// Throws `DataError` for an unknown name.
    const ClassInfo& named(std::string_view name) const;
    const ClassInfo* find(const std::type_info& type) const;
    const std::map<std::string, ClassInfo, std::less<>>& classes() const { return classes_; }

    /// Puts every described static back as it is when the process starts.
    void resetStatics() const;

private:
    ClassInfo& addClass(std::string_view name, const std::type_info& type);

    std::map<std::string, ClassInfo, std::less<>> classes_;
    std::map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace holdout
