#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "temp_folder.h"

namespace verbarium::base {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(WriteFileAtomically, ReplacesTheFinalTargetOfALinkChainInItsOwnFolder) {
  TempFolder folder;
  fs::create_directories(folder / "a" / "b");
  folder.Write("a/b/real.ini", "old");
  ::chmod((folder / "a" / "b" / "real.ini").c_str(), 0640);
  fs::create_symlink("b/real.ini", folder / "a" / "middle");  // relative to its own folder
  fs::create_symlink(folder / "a" / "middle", folder / "grammix.ini");
  std::string why;
  ASSERT_TRUE(WriteFileAtomically(folder / "grammix.ini", "new", &why)) << why;
  EXPECT_TRUE(fs::is_symlink(folder / "grammix.ini"));
  EXPECT_TRUE(fs::is_symlink(folder / "a" / "middle"));
  EXPECT_EQ(folder.Read("a/b/real.ini"), "new");
  EXPECT_EQ(fs::status(folder / "a" / "b" / "real.ini").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "a" / "b"), {}), 1);

  // A link to nothing yet creates its target.
  fs::create_symlink("later.lst", folder / "new.lst");
  ASSERT_TRUE(WriteFileAtomically(folder / "new.lst", "cards"));
  EXPECT_TRUE(fs::is_symlink(folder / "new.lst"));
  EXPECT_EQ(folder.Read("later.lst"), "cards");
}

TEST(WriteFileAtomically, FailsWithACauseAndChangesNothing) {
  TempFolder folder;
  fs::create_directory(folder / "folder.ini");
  fs::create_symlink("loop.ini", folder / "loop.ini");
  fs::create_symlink("/dev/null", folder / "device.ini");
  const std::pair<const char*, const char*> cases[] = {
      {"folder.ini", "it is a folder"},
      {"loop.ini", "Too many levels of symbolic links"},
      {"device.ini", "it is not an ordinary file"},
      {"missing/x.ini", "No such file or directory"},
  };
  for (const auto& [name, cause] : cases) {
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(folder / name, "x", &why)) << name;
    EXPECT_NE(why.find(cause), std::string::npos) << name << ": " << why;
  }
  // A folder that refuses new files (the seam stands in for a mode that root ignores).
  folder.Write("kept.ini", "old");
  SetDiskFaultsForTesting({.create_error = EACCES});
  std::string why;
  EXPECT_FALSE(WriteFileAtomically(folder / "kept.ini", "new", &why));
  SetDiskFaultsForTesting({});
  EXPECT_EQ(why, "Permission denied");
  EXPECT_EQ(folder.Read("kept.ini"), "old");
  EXPECT_TRUE(fs::is_directory(folder / "folder.ini"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 4);
}

}  // namespace
}  // namespace verbarium::base
