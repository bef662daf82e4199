#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace holdout {

/// A small number that is unique to a type, for tables indexed by type.
class TypeSlot {
public:
    template <class T>
    static std::size_t of() {
        static const std::size_t slot = next();
        return slot;
    }

private:
    static std::size_t next();
};

/// The services that outlive scenes (the save, input, adverts and so on), found by type. It owns none.
class Services {
public:
    template <class T>
    void provide(T& service) {
        const std::size_t slot = TypeSlot::of<T>();
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        slots_[slot] = &service;
    }

    template <class T>
    T& get() const {
        const std::size_t slot = TypeSlot::of<T>();
        if (slot >= slots_.size() || slots_[slot] == nullptr) throwMissing(typeid(T));
        return *static_cast<T*>(slots_[slot]);
    }

private:
    [[noreturn]] static void throwMissing(const std::type_info& type);

    std::vector<void*> slots_;
};

}  // namespace holdout
