// Reads the source tree and src/CMakeLists.txt, and fails when a folder reaches one that the layout forbids:
// a folder uses only folders below it, the platform never uses the game, the simulation never uses what
// needs a window, a GPU or a sound card, and each outside library stays inside the folders that wrap it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace holdout {
namespace {

namespace fs = std::filesystem;

const fs::path root = HOLDOUT_SOURCE_DIR;

/// The platform's folders from the top down: each may use those after it.
const std::vector<std::string> platformFolders = {
    "platform/shooter", "platform/adverts", "platform/ui",    "platform/animation", "platform/navigation",
    "platform/physics", "platform/render",  "platform/audio", "platform/input",     "platform/web",
    "platform/store",   "platform/scene",   "platform/core",
};

/// The game's folders, each with the game folders it may use besides the whole platform.
const std::map<std::string, std::set<std::string>> gameFolders = {
    {"app", {"shops", "counters", "wardrobe", "shell", "gameplay"}},
    {"shops", {"counters", "shell"}},
    {"counters", {"shell"}},
    {"wardrobe", {"shell"}},
    {"shell", {}},
    {"gameplay", {}},
};

/// The folders that need a window, a GPU or a sound card. Each lies inside a folder of the simulation and may
/// use that folder, what that folder may use, and the ones listed with it; no folder of the simulation may
/// use one, so that the simulation and its tests run without them.
const std::map<std::string, std::set<std::string>> windowFolders = {
    {"platform/input/devices", {}},
    {"platform/audio/sound_card", {}},
    {"platform/render/gpu", {}},
    {"app/window", {"platform/input/devices", "platform/audio/sound_card", "platform/render/gpu"}},
};

/// An outside library: how its headers are named, the folders that may include them, and its CMake target.
struct Library {
    std::string name;
    std::regex header;
    std::set<std::string> folders;
    std::string target;
};

const std::vector<Library> libraries = {
    {"Lua",
     std::regex("(lua\\.hpp|lua\\.h|lualib\\.h|lauxlib\\.h|luaconf\\.h)"),
     {"platform/scene", "playtest"},
     "PkgConfig::Lua"},
    {"SQLite", std::regex("sqlite3\\.h"), {"platform/store"}, "SQLite::SQLite3"},
    {"libcurl", std::regex("curl/.*"), {"platform/web"}, "CURL::libcurl"},
    {"Bullet",
     std::regex("(btBullet.*|Bullet[A-Za-z]*/.*|LinearMath/.*)"),
     {"platform/physics"},
     "PkgConfig::Bullet"},
    {"Recast", std::regex("(Recast|Detour).*"), {"platform/navigation"}, "RecastAndDetour"},
    {"OpenGL", std::regex("(GLES[23]?|EGL|GL)/.*"), {"platform/render/gpu"}, "PkgConfig::Gles"},
    {"SDL",
     std::regex("(SDL[A-Za-z0-9_]*\\.h|SDL2/.*)"),
     {"platform/input/devices", "platform/audio/sound_card", "platform/render/gpu"},
     "SDL2::SDL2"},
    {"stb", std::regex("stb_.*"), {"platform/render", "platform/render/gpu"}, "PkgConfig::Stb"},
    {"CLI11", std::regex("CLI/.*"), {"app"}, "CLI11::CLI11"},
};

std::set<std::string> allowedFor(const std::string& folder) {
    std::set<std::string> allowed;
    if (const auto window = windowFolders.find(folder); window != windowFolders.end()) {
        const std::string outer = fs::path(folder).parent_path().string();
        allowed = allowedFor(outer);
        allowed.insert(outer);
        allowed.insert(window->second.begin(), window->second.end());
        return allowed;
    }
    if (const auto game = gameFolders.find(folder); game != gameFolders.end()) {
        allowed = game->second;
        allowed.insert(platformFolders.begin(), platformFolders.end());
        return allowed;
    }
    const auto below = std::find(platformFolders.begin(), platformFolders.end(), folder);
    if (below != platformFolders.end()) allowed.insert(std::next(below), platformFolders.end());
    return allowed;
}

std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The folder of src/ that a file belongs to, or the one its test stands for ("playtest" for the driver).
std::string folderOf(const fs::path& file) {
    const std::vector<std::string> parts(file.begin(), file.end());
    if (parts.size() < 3 || (parts[0] != "src" && parts[0] != "tests")) return parts.front();
    const std::string inTree = file.lexically_relative(parts[0]).generic_string();
    for (const auto& [window, uses] : windowFolders) {
        if (inTree.starts_with(window + "/")) return window;
    }
    if (parts[1] == "platform" && parts.size() > 3) return "platform/" + parts[2];
    return parts[1];
}

struct Include {
    std::string name;
    bool quoted;
};

std::vector<Include> includesOf(const fs::path& file) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::istringstream text(readFile(root / file));
    std::smatch match;
    for (std::string line; std::getline(text, line);) {
        if (std::regex_search(line, match, directive)) includes.push_back({match[2], match[1] == "\""});
    }
    return includes;
}

/// A quoted include as a path from the repository's root, looked for where the build finds it.
std::optional<fs::path> resolve(const fs::path& includer, const std::string& name) {
    for (const fs::path& base : {includer.parent_path(), fs::path("src"), fs::path("tests")}) {
        if (fs::exists(root / base / name)) return (base / name).lexically_normal();
    }
    return std::nullopt;
}

/// Every C++ file of the project, as paths from the repository's root.
const std::vector<fs::path>& sourceFiles() {
    static const std::vector<fs::path> files = [] {
        std::vector<fs::path> found;
        for (const char* top : {"src", "tests", "bench"}) {
            for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
                const auto extension = entry.path().extension();
                if (extension == ".cpp" || extension == ".h")
                    found.push_back(fs::relative(entry.path(), root));
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    return files;
}

/// One line of src/CMakeLists.txt that makes a folder's library.
struct Target {
    std::string folder;
    std::vector<std::string> uses;   ///< Short names, as the line writes them.
    std::vector<std::string> hides;  ///< Outside libraries, linked privately.
};

std::vector<Target> cmakeTargets() {
    static const std::regex call(R"(holdout_library\(\s*([^\s)]+)([^)]*)\))");
    const std::string text = readFile(root / "src/CMakeLists.txt");
    std::vector<Target> targets;
    for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match) {
        Target target{(*match)[1], {}, {}};
        std::istringstream words((*match)[2].str());
        std::vector<std::string>* list = nullptr;
        for (std::string word; words >> word;) {
            if (word == "USES") {
                list = &target.uses;
            } else if (word == "HIDES") {
                list = &target.hides;
            } else if (list) {
                list->push_back(word);
            }
        }
        targets.push_back(std::move(target));
    }
    return targets;
}

/// Each folder with the folders its library links, directly or through others.
std::map<std::string, std::set<std::string>> linkedFolders() {
    const std::vector<Target> targets = cmakeTargets();
    std::map<std::string, std::string> byShortName;
    for (const Target& target : targets)
        byShortName[fs::path(target.folder).filename().string()] = target.folder;

    std::map<std::string, std::set<std::string>> linked;
    for (const Target& target : targets) {  // The file declares each library after those it uses.
        std::set<std::string>& reach = linked[target.folder];
        for (const std::string& use : target.uses) {
            const std::string& folder = byShortName.at(use);
            reach.insert(folder);
            reach.insert(linked[folder].begin(), linked[folder].end());
        }
    }
    return linked;
}

TEST(Layout, EachLibraryOfOursUsesOnlyFoldersBelowIt) {
    const std::vector<Target> targets = cmakeTargets();
    ASSERT_EQ(targets.size(), platformFolders.size() + gameFolders.size() + windowFolders.size());
    std::set<std::string> declared;
    for (const Target& target : targets) {
        const std::set<std::string> allowed = allowedFor(target.folder);
        for (const std::string& use : target.uses) {
            const auto folder = std::find_if(declared.begin(), declared.end(), [&](const std::string& known) {
                return fs::path(known).filename() == use;
            });
            ASSERT_TRUE(folder != declared.end())
                << target.folder << " uses " << use << ", declared after it";
            EXPECT_TRUE(allowed.contains(*folder)) << target.folder << " may not use " << *folder;
        }
        declared.insert(target.folder);
    }
}

TEST(Layout, OutsideLibrariesAreLinkedPrivatelyByTheirOwnFolders) {
    const std::string text = readFile(root / "src/CMakeLists.txt");
    for (const Library& library : libraries) {
        std::size_t mentions = 0;
        for (auto at = text.find(library.target); at != std::string::npos;
             at = text.find(library.target, at + 1)) {
            ++mentions;
        }
        std::size_t hidden = 0;
        for (const Target& target : cmakeTargets()) {
            if (std::count(target.hides.begin(), target.hides.end(), library.target) == 0) continue;
            ++hidden;
            EXPECT_TRUE(library.folders.contains(target.folder))
                << target.folder << " links " << library.name;
        }
        EXPECT_EQ(mentions, hidden) << library.target
                                    << " is linked other than privately by a holdout_library";
    }
}

TEST(Layout, FoldersIncludeOnlyTheFoldersTheirLibrariesLink) {
    const auto linked = linkedFolders();
    for (const fs::path& file : sourceFiles()) {
        if (*file.begin() != "src") continue;
        const std::string folder = folderOf(file);
        for (const Include& include : includesOf(file)) {
            if (!include.quoted) continue;
            const auto path = resolve(file, include.name);
            ASSERT_TRUE(path) << file << " includes \"" << include.name << "\", which is nowhere";
            const std::string used = folderOf(*path);
            EXPECT_TRUE(used == folder || linked.at(folder).contains(used))
                << file << " includes " << include.name << ", but holdout_library(" << folder
                << ") does not use " << used;
        }
    }
}

TEST(Layout, OutsideLibrariesShowInNoFileOutsideTheirFolders) {
    // What each file reaches: the outside headers it includes, and those its own headers bring in.
    std::map<fs::path, std::set<std::string>> reached;
    const auto reach = [&](const fs::path& file, auto& self) -> const std::set<std::string>& {
        if (const auto known = reached.find(file); known != reached.end()) return known->second;
        reached[file];  // Empty while under way, which ends a cycle of includes.
        std::set<std::string> found;
        for (const Include& include : includesOf(file)) {
            const auto path = include.quoted ? resolve(file, include.name) : std::nullopt;
            if (!path) {
                found.insert(include.name);
                continue;
            }
            const std::set<std::string>& further = self(*path, self);
            found.insert(further.begin(), further.end());
        }
        return reached[file] = std::move(found);
    };

    for (const fs::path& file : sourceFiles()) {
        const std::string folder = folderOf(file);
        for (const std::string& header : reach(file, reach)) {
            for (const Library& library : libraries) {
                EXPECT_FALSE(std::regex_match(header, library.header) && !library.folders.contains(folder))
                    << file << " reaches " << library.name << " through <" << header << ">";
            }
        }
    }
}

}  // namespace
}  // namespace holdout
