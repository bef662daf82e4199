#pragma once

#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/scene/class_info.h"

namespace holdout {

/// The arguments of a handler, decoded from scene data.
template <class... Args>
struct Arguments {
    static std::tuple<std::remove_cvref_t<Args>...> decode(std::span<const Value> values) {
        requireLength(values, sizeof...(Args));
        std::tuple<std::remove_cvref_t<Args>...> decoded{};
        std::apply(
            [&]<class... Each>(Each&... each) {
                [[maybe_unused]] Resolver plainValues;
                [[maybe_unused]] std::size_t next = 0;
                (Codec<Each>::load(each, values[next++], plainValues), ...);
            },
            decoded);
        return decoded;
    }

    static void check(std::span<const Value> values) { decode(values); }
};

/// Where a class names its fields and handlers, once, for loading, copying and the playtest driver.
///
///     void Door::describe(Description<Door>& description) {
///         description.field("Speed", &Door::Speed).handler("Open", &Door::Open);
///     }
///
/// A plain record with such a `describe` can be the type of a field, written as `{ Speed = 2 }`.
template <class T>
class Description {
public:
    explicit Description(ClassInfo& info) : info_(info) {}

    /// Takes over all that a base class describes.
    template <class Base>
    Description& extends() {
        describeWith(&Base::describe, info_);
        return *this;
    }

    /// This description as one of a base class. It lets a family describe each of its members in a function
    /// that is not a template, and so is compiled once.
    template <class Base>
    Description<Base> as() const {
        static_assert(std::derived_from<T, Base>);
        return Description<Base>(info_);
    }

    /// `access` is a pointer to a data member, or a function from `T&` to a reference, which is how an
    /// array's elements get their numbered names.
    template <class Access>
    Description& field(std::string_view name, Access access) {
        using Type = std::remove_reference_t<std::invoke_result_t<Access, T&>>;
        readOnly(name, access);
        last_->load = [access](void* owner, const Value& value, Resolver& resolver) {
            Codec<Type>::load(std::invoke(access, self(owner)), value, resolver);
        };
        return *this;
    }

    /// State that a test can read and a scene cannot set: a data member, a getter or a function of `T&`.
    template <class Access>
    Description& readOnly(std::string_view name, Access access) {
        using Type = std::remove_cvref_t<std::invoke_result_t<Access, T&>>;
        last_ = &info_.addField(name);
        last_->read = [access](void* owner) { return Codec<Type>::read(std::invoke(access, self(owner))); };
        return *this;
    }

    /// A static: readable by tests, and set back to zero by `Registry::resetStatics`.
    template <class Type>
    Description& staticField(std::string_view name, Type& variable) {
        last_ = &info_.addField(name);
        last_->read = [&variable](void* /*owner*/) { return Codec<Type>::read(variable); };
        last_->isStatic = true;
        info_.staticResets.emplace_back([&variable] { variable = Type{}; });
        return *this;
    }

    /// Attaches an attribute to the field described last.
    template <std::derived_from<FieldAttribute> Attribute>
    Description& with(Attribute attribute) {
        last_->attributes.push_back(std::make_shared<const Attribute>(std::move(attribute)));
        return *this;
    }

    /// A method whose arguments are plain values. One that returns a `Routine` is started.
    template <class Result, class Owner, class... Args>
    Description& handler(std::string_view name, Result (Owner::*method)(Args...)) {
        return addHandler<Args...>(name, method);
    }

    template <class Result, class Owner, class... Args>
    Description& handler(std::string_view name, Result (Owner::*method)(Args...) const) {
        return addHandler<Args...>(name, method);
    }

    /// A static method.
    template <class Result, class... Args>
    Description& handler(std::string_view name, Result (*function)(Args...)) {
        return addHandler<Args...>(name, [function](T&, Args... args) { return function(args...); });
    }

    /// A function of `T&` alone, which is how an indexed method gets its numbered names.
    template <class Function>
    requires std::is_class_v<Function> Description& handler(std::string_view name, Function function) {
        return addHandler<>(name, std::move(function));
    }

    /// A class-wide function that only code calls, named with its parameters.
    Description& function(std::string_view name, std::initializer_list<std::string_view> parameters) {
        info_.functions.insert_or_assign(std::string(name),
                                         std::vector<std::string>(parameters.begin(), parameters.end()));
        return *this;
    }

    /// Runs a `describe`, which may be one that `T` has only inherited.
    template <class Described>
    static void describeWith(void (*describe)(Description<Described>&), ClassInfo& info) {
        static_assert(std::same_as<T, Described> || std::derived_from<Described, Component>,
                      "a plain record describes all its fields itself");
        Description<Described> description(info);
        describe(description);
    }

private:
    static T& self(void* owner) {
        if constexpr (std::derived_from<T, Component>) {
            return static_cast<T&>(*static_cast<Component*>(owner));
        } else {
            return *static_cast<T*>(owner);
        }
    }

    template <class... Args, class Function>
    Description& addHandler(std::string_view name, Function function) {
        Handler& handler = info_.addHandler(name);
        handler.check = &Arguments<Args...>::check;
        handler.call = [function](Component& component, std::span<const Value> values) {
            const auto call = [&](auto&&... args) {
                return std::invoke(function, self(&component), args...);
            };
            using Result = std::remove_cvref_t<std::invoke_result_t<Function, T&, Args...>>;
            if constexpr (std::is_void_v<Result>) {
                std::apply(call, Arguments<Args...>::decode(values));
                return Reading();
            } else if constexpr (std::same_as<Result, Routine>) {
                component.startRoutine(std::apply(call, Arguments<Args...>::decode(values)));
                return Reading();
            } else {
                return Codec<Result>::read(std::apply(call, Arguments<Args...>::decode(values)));
            }
        };
        return *this;
    }

    ClassInfo& info_;
    Field* last_ = nullptr;
};

template <class T>
concept DescribedRecord = !std::derived_from<T, Component> && requires(Description<T> & description) {
    T::describe(description);
};

template <DescribedRecord T>
struct Codec<T> {
    static void load(T& field, const Value& value, Resolver& resolver) {
        info().loadRecord(&field, value, resolver);
    }
    static Reading read(const T& field) { return info().readRecord(const_cast<T*>(&field)); }

private:
    static const ClassInfo& info() {
        static const ClassInfo described = [] {
            ClassInfo info;
            Description<T>::describeWith(&T::describe, info);
            return info;
        }();
        return described;
    }
};

}  // namespace holdout
