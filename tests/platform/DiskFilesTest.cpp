/*
 * Runs the file store against a real temporary folder, with one folder for the app and one for
 * storage. The tests cover the round trip from writing to removing, the size limit on reading, and
 * paths that try to leave storage.
 */
#include <gmock/gmock.h>

#include "platform/DiskFiles.hpp"
#include "runtime/Errors.hpp"
#include "support/Built.hpp"

namespace vombu::platform {
namespace {

struct Disk : testing::Test {
    test::TemporaryFolder folder;
    // The storage folder does not exist at first, so freeSpace has to cope with that and the first
    // write has to create it.
    DiskFiles files{folder / "app", folder / "not/yet/there"};
};

TEST_F(Disk, StoresListsAndRemoves) {
    EXPECT_GT(files.freeSpace(), 0);
    const File pack = File::inStorage("pack");
    files.write(pack / "b/song.mp3", "la la");
    files.write(pack / "a", "");
    EXPECT_THAT(files.list(pack), testing::ElementsAre("a", "b"));
    EXPECT_EQ(files.read(pack / "b/song.mp3", 5), "la la");
    // The limit is inclusive: the five bytes pass with 5 and throw with 4.
    EXPECT_THROW(files.read(pack / "b/song.mp3", 4), LoadError);
    EXPECT_THROW(files.read(pack, 1 << 20), LoadError);
    EXPECT_THROW(files.write(pack / "a/below-a-file", ""), WriteError);
    files.remove(pack);
    EXPECT_FALSE(files.exists(pack));
}

TEST_F(Disk, NoPathLeadsOut) {
    bake::writeFile(folder / "secret", "x");
    files.write(File::inStorage("pack/a"), "");
    // Storage lies three folders deep, so three steps up reach the secret, and four from within
    // pack. The file really exists, so exists cannot be false merely for want of it.
    for (const std::string& path :
         {std::string("../../../secret"), std::string("pack/../../../../secret"),
          (folder / "secret").string()}) {
        const File outside = File::inStorage(path);
        EXPECT_FALSE(files.exists(outside)) << path;
        EXPECT_THROW(files.read(outside, 9), LoadError) << path;
        EXPECT_THROW(files.write(outside, ""), WriteError) << path;
        EXPECT_THROW(files.remove(outside), WriteError) << path;
    }
    EXPECT_THROW(files.write(File::inApp("menu.xml"), ""), WriteError);
}

}  // namespace
}  // namespace vombu::platform
