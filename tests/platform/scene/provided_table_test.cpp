/*
 * Checks tables that the game builds in C++ and offers to scene source through `require`. `shelf`
 * makes a small set of them, `run` executes Lua that uses them, and the tests look at the values
 * the script returns or at the error it raises. Scripts may read such tables like ordinary ones,
 * but may neither change them nor return them as scene data.
 */
#include <gmock/gmock.h>

#include "platform/scene/loading/scene_data.h"
#include "support/temporary_folder.h"

namespace holdout {
namespace {

using testing::HasSubstr;

/// A small list in the shape of the game's items: one item, which also stands in its family.
ProvidedModules shelf() {
    // One shared item goes into both the list and the family below, so that a script can check
    // whether both places give it the same table.
    auto item = std::make_shared<DataTable>();
    item->set("stem", std::string("Hair02"))
        .set("ladder", std::int64_t{8})
        .set("handed", true)
        .set("use", "");
    auto family = std::make_shared<DataTable>();
    family->add(item).set("name", std::string("Hair"));
    auto list = std::make_shared<DataTable>();
    list->add(item).set("Hair", family);
    // The key is the name that a script passes to `require`.
    return {{"list", list}};
}

class ProvidedTable : public testing::Test {
protected:
    std::unique_ptr<SceneData> run(std::string_view source) const {
        // The folder is empty, so `list` can only come from the provided modules. Each run gets
        // freshly built tables, and no attempt to write can affect the next.
        return SceneData::fromSource(folder_.path(), "Test.lua", source, shelf());
    }

private:
    TemporaryFolder folder_;
};

TEST_F(ProvidedTable, ReadsLikeATableAndKeepsOneTableInTwoPlaces) {
    // Most checks are made in Lua and only their results returned, in the order in which they are
    // read below. The keys are sorted because `pairs` promises no order.
    const auto data = run(R"(
        local list = require("list")
        local item = list.Hair[1]
        local keys = {}
        for key in pairs(item) do keys[#keys + 1] = key end
        table.sort(keys)
        local stems = {}
        for _, each in ipairs(list) do stems[#stems + 1] = each.stem end
        return { #list, #list.Hair, list[1] == item, require("list") == list, list.Hair.name, item.ladder,
            item.handed, item.use == nil, table.concat(keys, " "), table.concat(stems, " ") })");

    const std::span<const Value> got = data->root().asList();
    // Stops the test here on a wrong size, as the reads below would run past the end.
    ASSERT_EQ(got.size(), 10U);
    EXPECT_EQ(got[0].asInt(), 1);
    EXPECT_EQ(got[1].asInt(), 1);
    // Lua's `==` is true for one and the same table and not for equal contents, so the item must
    // not be wrapped anew at each place.
    EXPECT_TRUE(got[2].asBool());
    EXPECT_TRUE(got[3].asBool());
    EXPECT_EQ(got[4].asText(), "Hair");
    EXPECT_EQ(got[5].asInt(), 8);
    EXPECT_TRUE(got[6].asBool());
    EXPECT_TRUE(got[7].asBool());
    EXPECT_EQ(got[8].asText(), "handed ladder stem");
    EXPECT_EQ(got[9].asText(), "Hair02");
}

TEST_F(ProvidedTable, EveryWriteFailsTheLoadAndSaysWhatIsReadOnly) {
    // The list and the family hold one item each, so an append shows up as a write to key 2.
    // Setting a field to nil counts as a write as well. The last case writes nothing: it returns a
    // provided table as part of the scene, which is refused too.
    const std::vector<std::pair<std::string, std::string>> writes = {
        {"require('list').Hair = {} return {}",
         "Test.lua:1: cannot set 'Hair': 'list' is the game's own data"},
        {"require('list').Hair[1].ladder = 12 return {}", "Test.lua:1: cannot set 'ladder'"},
        {"local list = require('list') list[#list + 1] = {} return {}", "cannot set '2'"},
        {"table.insert(require('list').Hair, {}) return {}", "cannot set '2'"},
        {"require('list').Hair.name = nil return {}", "cannot set 'name'"},
        {"return { require('list')[1] }", "the game's own data cannot be scene data as it is"},
    };
    for (const auto& [source, expected] : writes) {
        try {
            run(source);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << source << " was allowed";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(expected)) << source;
        }
    }
}

}  // namespace
}  // namespace holdout
