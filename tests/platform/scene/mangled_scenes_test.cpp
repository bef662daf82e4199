#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "app/options.h"
#include "platform/scene/loading/sandbox.h"
#include "platform/scene/loading/scene_data.h"
#include "platform/scene/stage.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace holdout {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Runs the file as it is, then changes what it returned: `change` is Lua that sees the returned list as
/// `scene` and the walk below. The file's own lines keep their numbers.
std::string changedAfterwards(const std::string& source, std::string_view change) {
    constexpr std::string_view walk = R"(
-- Visits every table once, in an order that does not depend on `pairs`.
local function walk(value, visit, seen)
    seen = seen or {}
    if type(value) ~= "table" or seen[value] then return end
    seen[value] = true
    visit(value)
    local keys = {}
    for key in pairs(value) do if type(key) == "string" then keys[#keys + 1] = key end end
    table.sort(keys)
    for _, key in ipairs(keys) do walk(value[key], visit, seen) end
    for _, item in ipairs(value) do walk(item, visit, seen) end
end
local function isComponent(t) return type(t[1]) == "string" and t.name == nil end
)";
    return fmt::format("local scene = (function() {}\nend)()\n{}\n{}\nreturn scene\n", source, walk, change);
}

/// The `pick`-th field of any component that holds a value of that Lua type, set to `value`.
std::string changedField(const std::string& source, std::string_view luaType, std::string_view value,
                         unsigned pick) {
    return changedAfterwards(source, fmt::format(R"(
local found = {{}}
walk(scene, function(t)
    if not isComponent(t) then return end
    local keys = {{}}
    for key, field in pairs(t) do if type(key) == "string" and type(field) == "{}" then keys[#keys + 1] = key end end
    table.sort(keys)
    for _, key in ipairs(keys) do found[#found + 1] = {{ t, key }} end
end)
if #found > 0 then
    local chosen = found[{} % #found + 1]
    chosen[1][chosen[2]] = {}
end)",
                                                 luaType, pick, value));
}

/// The `pick`-th name of an object that a component's field or a binding holds, made to name nothing.
std::string changedReference(const std::string& source, unsigned pick) {
    return changedAfterwards(source, fmt::format(R"(
local names, found = {{}}, {{}}
walk(scene, function(t) if type(t.name) == "string" then names[t.name] = true end end)
walk(scene, function(t)
    if isComponent(t) then
        local keys = {{}}
        for key, field in pairs(t) do if type(key) == "string" and names[field] then keys[#keys + 1] = key end end
        table.sort(keys)
        for _, key in ipairs(keys) do found[#found + 1] = {{ t, key }} end
    elseif names[t[1]] and type(t[2]) == "string" then
        found[#found + 1] = {{ t, 1 }}
    end
end)
if #found > 0 then
    local chosen = found[{} % #found + 1]
    chosen[1][chosen[2]] = "Nothing by this name"
end)",
                                                 pick));
}

std::string truncated(std::string source, unsigned at) {
    source.resize(at % source.size());
    return source;
}

std::string flipped(std::string source, std::mt19937& random, int count) {
    for (int i = 0; i < count; ++i) {
        source[random() % source.size()] ^= static_cast<char>(1 + random() % 255);
    }
    return source;
}

struct Mangling {
    std::string name;
    std::string source;
    /// Besides the file's name, what the error says; empty when loading may also succeed.
    std::string error;
};

std::vector<Mangling> manglings(const std::string& source, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Mangling> all;
    all.reserve(20);
    for (int cut = 0; cut < 3; ++cut) all.push_back({"truncated", truncated(source, random()), ""});
    for (const int count : {1, 4, 32}) all.push_back({"flipped", flipped(source, random, count), ""});
    for (int pick = 0; pick < 3; ++pick) {
        all.push_back({"text for a number", changedField(source, "number", "'a word'", random()), ""});
        all.push_back({"a table for a text", changedField(source, "string", "{ {} }", random()), ""});
        all.push_back({"a reference to nothing", changedReference(source, random()), ""});
    }
    all.push_back({"deep nesting", changedAfterwards(source, R"(
local top = { name = "Deep" }
scene[#scene + 1] = top
for _ = 1, 100000 do local child = { name = "Deep" } top[1] = child top = child end)"),
                   "nested more than 100 deep"});
    all.push_back({"a deep field", changedAfterwards(source, R"(
local value = {}
for _ = 1, 100000 do value = { value } end
local components = {}
walk(scene, function(t) if isComponent(t) then components[#components + 1] = t end end)
for _, component in ipairs(components) do component.Deep = value end)"),
                   "nested more than 100 deep"});
    all.push_back({"a huge list", changedAfterwards(source, R"(
for index = 1, 2000000 do scene[#scene + 1] = { name = "Crate" } end)"),
                   "not enough memory"});
    all.push_back(
        {"a huge text",
         changedAfterwards(source, "local s = 'x' for _ = 1, 40 do s = s .. s end scene[1].name = s"),
         "not enough memory"});
    all.push_back({"a huge record", changedAfterwards(source, R"(
local done = false
walk(scene, function(t)
    if done or not isComponent(t) then return end
    for i = 1, 100000 do t["Field" .. i] = i end
    done = true
end))"),
                   "unknown field"});
    return all;
}

/// Each shipped scene file, mangled in many ways, either loads and runs or fails with an error that names the
/// file; the scene before it stays.
class MangledScene : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void tryLoading(const std::string& name, const Mangling& mangling) {
        SCOPED_TRACE(mangling.name);
        load("return { { name = 'Before' } }");
        try {
            game().stage().loadSource(name, mangling.source);
        } catch (const DataError& error) {
            // One line that a player can read to its end.
            const std::string message = error.what();
            EXPECT_THAT(message, AllOf(HasSubstr(name + ".lua"), HasSubstr(mangling.error),
                                       testing::Not(HasSubstr("\n")), testing::SizeIs(testing::Le(400U))));
            EXPECT_EQ(scene().name(), "Test");
            return;
        }
        EXPECT_THAT(mangling.error, testing::IsEmpty()) << "it loaded";
        for (int i = 0; i < 3; ++i) frame();
        takeLog();
    }
};

TEST_P(MangledScene, FailsWithTheFileOrLoads) {
    const std::string name = GetParam();
    const std::string source = readSceneFile(Options::shippedScenes(), name + ".lua");
    for (const Mangling& mangling : manglings(source, static_cast<unsigned>(source.size()))) {
        tryLoading(name, mangling);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MangledScene,
                         testing::Values("Intro", "Mainmenu", "Loading", "Downtown", "Depot", "Stadium",
                                         "Range"));

/// The builders under the scenes' subfolders, each truncated or with bytes flipped in a copy of the folder
/// and then required: it loads, or the error names the mangled file.
TEST(MangledBuilder, FailsWithAFileOrLoads) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    fs::copy(Options::shippedScenes(), folder.path(), fs::copy_options::recursive);

    std::vector<fs::path> builders;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const fs::path file = entry.path().lexically_relative(folder.path());
        if (file.extension() == ".lua" && file.has_parent_path()) builders.push_back(file);
    }
    std::ranges::sort(builders);
    ASSERT_GT(builders.size(), 50U);

    // The game's own tables are there to be required, as in every scene load.
    Options options;
    options.scenes = folder.path();
    const HeadlessGame game(options);

    std::mt19937 random(1);
    for (const fs::path& builder : builders) {
        const std::string original = readSceneFile(folder.path(), builder.string());
        std::string module = fs::path(builder).replace_extension().string();
        std::ranges::replace(module, '/', '.');
        for (const std::string& mangled : {truncated(original, random()), flipped(original, random, 4)}) {
            std::ofstream(folder.path() / builder, std::ios::binary | std::ios::trunc) << mangled;
            try {
                game.load(fmt::format("require('{}') return {{}}", module));
            } catch (const DataError& error) {
                EXPECT_THAT(error.what(), HasSubstr(builder.string()));
            }
        }
        std::ofstream(folder.path() / builder, std::ios::binary | std::ios::trunc) << original;
    }
}

}  // namespace
}  // namespace holdout
