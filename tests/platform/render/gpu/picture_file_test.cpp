/*
 * Saves a tiny picture as a PNG and checks the file's first bytes, and the error when its folder
 * is missing.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "platform/render/gpu/renderer.h"
#include "support/temporary_folder.h"

namespace holdout {
namespace {

// Red is in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
const Picture redAndBlue{0, 0, 2, 1, {0xFF0000FF, 0xFFFF0000}};

TEST(PictureFile, IsAPng) {
    const TemporaryFolder folder;
    savePng(redAndBlue, folder.path() / "shot.png");

    std::ifstream file(folder.path() / "shot.png", std::ios::binary);
    const std::string start(std::istreambuf_iterator<char>(file), {});
    // The eight bytes of the PNG signature; binary mode keeps its line ends unchanged.
    EXPECT_EQ(start.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST(PictureFile, ThatCannotBeWrittenIsNamedInTheError) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "missing" / "shot.png";
    try {
        savePng(redAndBlue, file);
        // Reached when nothing was thrown.
        ADD_FAILURE() << "a picture was written into a folder that does not exist";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }
}

}  // namespace
}  // namespace holdout
