#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/headless_game.h"

struct lua_State;

namespace holdout {

/// One call from a script: its arguments, counted from 1, and its results. A wrong argument throws.
class Call {
public:
    Call(lua_State* lua, HeadlessGame& game) : lua_(lua), game_(game) {}

    int argumentCount() const { return argumentCount_; }
    bool has(int index) const;
    bool isText(int index) const;
    bool flag(int index) const;
    double number(int index) const;
    int integer(int index) const;
    std::string_view text(int index) const;
    /// The arguments from `first` on as scene data, valid during the call. A list must hold plain values.
    std::vector<Value> values(int first);

    /// The object behind a handle of an object or of a component.
    Object& object(int index) const;
    /// The component behind a handle, or the first of a named class, those on shown objects first.
    Component& component(int index) const;

    void give(const Reading& result);
    template <class T>
    void give(const T& result) {
        give(Codec<T>::read(result));
    }
    void give(double result) { give(Reading(result)); }

    int resultCount() const { return resultCount_; }

private:
    friend class Script;

    Value plainValue(int index) const;

    lua_State* lua_;
    HeadlessGame& game_;
    int argumentCount_ = 0;
    int resultCount_ = 0;
    std::deque<std::vector<Value>> lists_;
    std::deque<Table> tables_;
};

/// A playtest: a Lua state with the whole standard library and the functions that drive one game.
class Script {
public:
    explicit Script(HeadlessGame& game);

    HeadlessGame& game() const { return game_; }

    /// Makes a global function. An exception from it becomes a Lua error.
    void define(const char* name, std::function<void(Call&)> function);

    /// Throws `std::runtime_error` with a traceback on a Lua error.
    void run(const std::filesystem::path& file);

private:
    struct Function {
        const char* name;
        HeadlessGame& game;
        std::function<void(Call&)> body;
    };

    static int dispatch(lua_State* lua);

    HeadlessGame& game_;
    std::deque<Function> functions_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

/// The components of a class or of one derived from it, those on shown objects first.
std::vector<Ref<Component>> instancesOf(Game& game, std::string_view className, Object* below = nullptr);

// The functions of a playtest, by topic.
void defineGameFunctions(Script& script);
void definePhysicsFunctions(Script& script);
void defineInterfaceFunctions(Script& script);
void defineSceneFunctions(Script& script);
void definePictureFunctions(Script& script);
void defineStateFunctions(Script& script);

}  // namespace holdout
