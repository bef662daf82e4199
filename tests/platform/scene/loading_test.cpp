/*
 * Feeds Lua source to the scene loader and checks what comes of it: which objects and components
 * the names in fields lead to, how copies of a template bind their references, and which error a
 * faulty source raises. Faults surface as a `DataError` whose text names the file and the place,
 * and the tests match that text. Most tests load through the fixture into a running game; the ones
 * about files and folders call `SceneData` and `Stage` directly on a temporary folder.
 */
#include <sys/stat.h>

#include <fstream>

#include "platform/scene/loading/scene_data.h"
#include "platform/scene/probe.h"
#include "platform/scene/stage.h"
#include "support/temporary_folder.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Loading = ProbeTest;

// Both rigs hold the same fragment, so two objects are called `Head` and each probe must find the
// one in its own rig. From outside, a path picks the rig, and `.` stands for the object that holds
// the component.
TEST_F(Loading, ANameFindsTheNearestObject) {
    load(R"(
        local inside = { { "Probe", target = "Head" }, { name = "Head" } }
        return {
            { name = "Rig 1", inside },
            { name = "Rig 2", inside, false },
            { name = "Outside", { "Probe", target = "Rig 2/Head", peer = "." } },
        })");

    EXPECT_EQ(probe("Rig 1").target->path(), "Rig 1/Head");
    EXPECT_EQ(probe("Rig 2").target->path(), "Rig 2/Head");
    EXPECT_EQ(probe("Outside").target->path(), "Rig 2/Head");
    EXPECT_EQ(probe("Outside").peer, &probe("Outside"));
}

TEST_F(Loading, ACopyPointsIntoItselfAndOtherwiseIntoTheScene) {
    load(R"(return {
        { name = "Spawner", { "Probe", original =
            { name = "Copy", { name = "Lamp" },
              { "Probe", peer = "Spawner", event = {
                  { ".", "Probe", "add", 2 }, { "Spawner", "Probe", "add", 1 }, { "Lamp", active = false } } } } } },
    })");
    // The template's own probe leaves no note: what `original` holds is not created until it is
    // copied.
    EXPECT_THAT(takeCalls(), ElementsAre("Spawner create", "Spawner enable"));

    Object& first = probe("Spawner").original.copy({1, 2, 3});
    Object& second = probe("Spawner").original.copy({0, 0, 0});
    // The first copy's event reaches its own probe (+2), its own lamp, and the spawner outside the
    // template (+1). The second copy must stay untouched, which fails if copies share bindings.
    first.get<Probe>()->event.raise();

    EXPECT_EQ(first.position(), Vec3(1, 2, 3));
    EXPECT_EQ(first.get<Probe>()->count, 2);
    EXPECT_FALSE(first.findNamed("Lamp")->isActive());
    EXPECT_EQ(second.get<Probe>()->count, 0);
    EXPECT_TRUE(second.findNamed("Lamp")->isActive());
    EXPECT_EQ(probe("Spawner").count, 1);
}

TEST_F(Loading, AFaultyFileSaysWhereAndTheCurrentSceneStays) {
    const auto probeWith = [](std::string_view fields) {
        // The fields land in a Probe on `Box/Lid`, the path that the messages below name. Doubled
        // braces are how fmt writes a single one.
        return fmt::format(R"(return {{ {{ name = "Box", {{ name = "Lid", {{ "Probe", {} }} }} }} }})",
                           fields);
    };
    // Each source is paired with a part of the message it must raise. The faults come from
    // different stages: Lua syntax, limits on instructions, time and memory, library functions
    // that scenes do not get, the shape of the returned tables, and the binding of fields. The 60
    // rounds of `t = { t, t }` make only some 60 tables but 2^60 objects once each mention counts
    // as its own, so the limit has to act before they are expanded.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"return {\n{ name = }", "Test.lua:2:"},
        {"\n\nwhile true do end", "Test.lua:3: too many instructions"},
        // Inside the library's functions no instruction is counted, but time runs.
        {"local t = {} for i = 1, 200000 do t[i] = -i end while true do table.sort(t) end",
         "Test.lua:1: the scene took longer than 5 s"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"local function f() return 1 + f() end f()", "Test.lua"},
        {"os.execute('true')", "Test.lua:1: attempt to index a nil value (global 'os')"},
        {"io.open('x')", "global 'io'"},
        {"load('return 1')", "global 'load'"},
        {"pcall(error)", "global 'pcall'"},
        {"return ('a'):find('a')", "method 'find'"},
        {"require('../CMakeLists')", "does not name a file in the scenes folder"},
        {"require('.etc.passwd')", "does not name a file in the scenes folder"},
        {"require('no.such')", "no/such.lua"},
        {"return 7", "must return a table"},
        {"local t = {} t[1] = t return t", "contains itself"},
        {"local t = {} for _ = 1, 60 do t = { t, t } end return t", "too many objects"},
        {"return { { name = 'Box', {}, nil, {} } }", "Box: a list has a gap"},
        {"return { { name = 'Box', colour = 1 } }", "object 'Box': key 'colour'"},
        {"return { { name = 'Box', position = { 0, 0 / 0, 0 } } }", "expected a finite number"},
        {"return { { name = 'Box', { 'Prob' } } }", "object 'Box': unknown class 'Prob'"},
        {probeWith("cont = 1"), "Test.lua: object 'Box/Lid': Probe: unknown field 'cont'"},
        {probeWith("count = 1.5"), "'Box/Lid': Probe: field 'count': expected a 32-bit integer"},
        {probeWith("calls = {}"), "field 'calls': a scene cannot set it"},
        {probeWith("target = 'Hinge'"), "field 'target': no object is named 'Hinge'"},
        {probeWith("peer = 'Box'"), "field 'peer': 'Box' has no Probe"},
        {probeWith("event = { { '.', 'Probe', 'sub' } }"), "field 'event': Probe has no handler 'sub'"},
        {probeWith("event = { { '.', 'Probe', 'add', 'x' } }"), "arguments of 'add'"},
        {probeWith("original = { name = 'T', { 'Probe', target = 'Hinge' } }"),
         "field 'original': object 'T'"},
        {"return { { name = 'X' }, { name = 'X' }, { name = 'P', { 'Probe', target = 'X' } } }",
         "several objects"},
    };

    // The scene that has to survive every fault; its own notes are dropped so that the list starts
    // empty.
    load("return { { name = 'Current', { 'Probe' } } }");
    takeCalls();
    for (const auto& [source, message] : faults) {
        // Named again, because the compiler behind clang-tidy cannot capture a structured binding.
        const auto loading = [this, &source = source] { load(source); };
        EXPECT_THAT(loading, testing::ThrowsMessage<DataError>(HasSubstr(message))) << source;
    }
    EXPECT_TRUE(object("Current").isShown());
    // No notes at all: no probe of a faulty scene got as far as being created, and the current one
    // was neither disabled nor destroyed.
    EXPECT_TRUE(takeCalls().empty());
}

/// Files that are no scene, in a folder of their own. Each once hung the game or read until memory ran out.
TEST(SceneFiles, OnlyRegularFilesOfAScenesSizeAreReadAndNoNameLeadsOutOfTheFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path& scenes = folder.path();
    // Reading this never reaches an end.
    fs::create_symlink("/dev/zero", scenes / "Zero.lua");
    // Opening a pipe for reading normally blocks until something opens it for writing, and here
    // nothing does.
    ASSERT_EQ(mkfifo((scenes / "Pipe.lua").c_str(), 0600), 0);
    fs::create_directory(scenes / "Folder.lua");
    std::ofstream(scenes / "Huge.lua") << "";
    // Grows the file to 8 MiB, past what a scene may have, without writing the content.
    fs::resize_file(scenes / "Huge.lua", std::size_t{8} << 20);

    for (const std::string_view name : {"Zero", "Pipe", "Folder", "Huge"}) {
        const std::string file = fmt::format("{}.lua", name);
        EXPECT_THAT([&] { SceneData::fromFile(scenes, file); },
                    testing::ThrowsMessage<DataError>(HasSubstr((scenes / file).string())));
        // The same file by the second route: `require` inside a source must refuse it just as
        // loading it directly does, and also name its full path.
        EXPECT_THAT([&] { SceneData::fromSource(scenes, "Test.lua", fmt::format("require('{}')", name)); },
                    testing::ThrowsMessage<DataError>(HasSubstr((scenes / file).string())));
    }

    fs::create_directories(scenes / "inside");
    // This file exists, so the error below must come from the check of the name and not from a
    // missing file.
    std::ofstream(scenes / "escaped.lua") << "return {}";
    // No `Intro` is in the folder either, yet the error is about the second name: the build
    // order's names are checked without loading their scenes.
    std::ofstream(scenes / "inside" / "build_order.lua") << "return { 'Intro', '../escaped' }";
    const Services services;
    const Registry registry;
    EXPECT_THAT([&] { Stage(scenes / "inside", services, registry); },
                testing::ThrowsMessage<DataError>(testing::StrEq(
                    "build_order.lua: '../escaped' does not name a file in the scenes folder")));
}

TEST_F(Loading, ADeepTableNamesOnlyTheOutermostAndInnermostTables) {
    const std::string deep = R"(
        local t = {}
        for _ = 1, 1000 do t = { t } end
        return { { name = 'Box', { 'Probe', count = t } } })";
    // Unnamed tables appear as `{}`. The message keeps the first six names and the last five, with
    // `...` for those between, so it stays short however deep the nesting goes. `count` takes an
    // integer, but the depth is reported before the type is looked at.
    EXPECT_THAT([&] { load(deep); },
                testing::ThrowsMessage<DataError>(testing::StrEq(
                    "Test.lua: {}: Box: Probe: {}: {}: {}: ...: {}: {}: {}: {}: {}: tables are nested more "
                    "than 100 deep")));
    // Shallow enough to be named all through.
    load("return { { name = 'Current', { 'Probe' } } }");
    // Six tables lead to the gap, few enough that none is left out of the path.
    EXPECT_THAT(
        [&] {
            load("return { { name = 'A', { name = 'B', { name = 'C', { name = 'D', { 1, nil, 3 } } } } } }");
        },
        testing::ThrowsMessage<DataError>(
            testing::StrEq("Test.lua: {}: A: B: C: D: {}: a list has a gap: one of "
                           "its items is nil")));
}

TEST_F(Loading, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    load("return {}");
    // A request does not throw for an unknown name or index. Both are made before the frame, and
    // each must leave its own line in the log, in order.
    game().stage().requestLoad("Nowhere");
    game().stage().requestLoad(7);
    frame();

    EXPECT_EQ(scene().name(), "Test");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("\"Nowhere\""), HasSubstr("index 7")));
}

}  // namespace
}  // namespace holdout
