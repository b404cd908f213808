/*
 * Puts files on disk and files in memory through the same expectations, then checks on disk alone
 * what happens around a process that dies. The parameterised tests reach either form through one
 * base reference, so a difference between the two fails under one name and passes under the other.
 * The two plain tests fork children, one to have a write cut short and one to get the id of a
 * process that has ended.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/files/disk_files.h"
#include "platform/files/memory_files.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

using Names = std::vector<std::string>;

/// Both forms must behave alike, or tests on the one say nothing about the other.
class FilesTest : public testing::TestWithParam<bool> {
 protected:
  TempFolder temp;
  // Built from temp, so it has to be declared after it. The root is a subfolder, which leaves room
  // beside it for a file that paths must not reach.
  DiskFiles disk{temp.path() + "/game"};
  MemoryFiles memory;
  // The cast gives both branches one type; a DiskFiles and a MemoryFiles have none in common for
  // the conditional to pick.
  Files& files = GetParam() ? static_cast<Files&>(disk) : memory;
};

INSTANTIATE_TEST_SUITE_P(, FilesTest, testing::Bool(), [](auto form) { return form.param ? "Disk" : "Memory"; });

TEST_P(FilesTest, WritesReadsListsAndRemoves) {
  // The length is given because a plain literal would end at the zero byte. The line break and the
  // 0xFF would expose any translation of text.
  const std::string bytes("a\0\r\n\xFF", 5);
  EXPECT_FALSE(files.read("Save Files/b.sav"));
  // Longer than what replaces it, so a write that did not shorten the file would leave a tail
  // behind the five new bytes.
  ASSERT_TRUE(files.write("Save Files/b.sav", "a longer, older text"));
  ASSERT_TRUE(files.write("Save Files//./b.sav", bytes));
  ASSERT_TRUE(files.makeFolder("Save Files/a/deep/"));
  EXPECT_EQ(files.read("Save Files/b.sav"), bytes);
  // Folders and files come in one sorted list, of direct children only: "a" but not "a/deep".
  EXPECT_EQ(files.list("Save Files/"), (Names{"a", "b.sav"}));
  EXPECT_EQ(files.list(""), Names{"Save Files"});

  EXPECT_TRUE(files.remove("Save Files/b.sav"));
  EXPECT_FALSE(files.remove("Save Files/b.sav"));
  // The folder still holds "deep", so removal has to take the contents along.
  EXPECT_TRUE(files.removeFolder("Save Files/a"));
  EXPECT_EQ(files.list("Save Files"), Names{});
}

TEST_P(FilesTest, KeepsFilesAndFoldersApart) {
  ASSERT_TRUE(files.write("folder/file", "x"));
  // The chain stops at the first true, so a pass means that each call was made and refused.
  EXPECT_FALSE(files.exists("folder") || files.read("folder") || files.write("folder", "") || files.remove("folder"));
  EXPECT_FALSE(files.folderExists("folder/file") || files.makeFolder("folder/file") ||
               files.write("folder/file/below", "") || files.removeFolder("folder/file"));
  EXPECT_FALSE(files.removeFolder("") || files.removeFolder("./") || files.write("", "x"));
  EXPECT_EQ(files.read("folder/file"), "x");
}

TEST_P(FilesTest, ReplacesFilesTogetherAndKeepsTheOtherFilesOfTheFolder) {
  ASSERT_TRUE(files.writeTogether("levels/one", {{"a", "old a"}, {"b", "old b"}}));
  ASSERT_TRUE(files.write("levels/one/thumb", "picture") && files.write("levels/one/sub/c", "c"));
  // Names just a and b; the thumb and the subfolder have to outlive the replacement.
  ASSERT_TRUE(files.writeTogether("levels/one", {{"a", "new a"}, {"b", "new b"}}));
  // A helper folder left beside "one" would show up here.
  EXPECT_EQ(files.list("levels"), Names{"one"});
  EXPECT_EQ(files.list("levels/one"), (Names{"a", "b", "sub", "thumb"}));
  EXPECT_EQ(files.read("levels/one/a"), "new a");
  EXPECT_EQ(files.read("levels/one/b"), "new b");
  EXPECT_EQ(files.read("levels/one/thumb"), "picture");
  EXPECT_EQ(files.read("levels/one/sub/c"), "c");
  EXPECT_TRUE(files.write("levels/one/thumb", "another picture"));

  ASSERT_TRUE(files.write("levels/file", "x"));
  EXPECT_FALSE(files.writeTogether("levels/file", {{"a", ""}}));
  EXPECT_FALSE(files.writeTogether("levels/one", {{"../a", ""}}));
  // Only the disk form is held to refusing the root; in memory GetParam() is false and the result
  // does not count.
  EXPECT_FALSE(files.writeTogether("", {{"a", ""}}) && GetParam());
  EXPECT_EQ(files.read("levels/one/a"), "new a");
}

TEST_P(FilesTest, CopiesFoldersButNotIntoThemselves) {
  ASSERT_TRUE(files.write("level/a", "1") && files.write("level/sub/b", "2"));
  EXPECT_TRUE(files.copyFolder("level/", "level2"));
  EXPECT_EQ(files.read("level2/a"), "1");
  EXPECT_EQ(files.read("level2/sub/b"), "2");
  // A copy into its own subfolder would keep meeting the files it has just made.
  EXPECT_FALSE(files.copyFolder("level", "level/sub") || files.copyFolder("none", "x") || files.copy("none", "x"));
}

TEST_P(FilesTest, PathsCannotLeaveTheFolder) {
  // Rooted one level above the tested files, so "../secret" names a file that exists and a refusal
  // cannot be put down to a missing one.
  DiskFiles outside(temp.path());
  ASSERT_TRUE(outside.write("secret", "x") && files.makeFolder("a"));
  // The folder "a" exists, so the second path would resolve too. The last one holds a zero byte,
  // where C file functions would stop and see just "a".
  for (const std::string& path : Names{"../secret", "a/../../secret", temp.path() + "/secret", "..", {"a\0b", 3}}) {
    EXPECT_FALSE(files.exists(path) || files.folderExists(path) || files.read(path) || files.write(path, "y") ||
                 files.makeFolder(path) || files.remove(path) || files.removeFolder(path))
        << path;
    EXPECT_EQ(files.list(path), Names{}) << path;
  }
  EXPECT_EQ(outside.read("secret"), "x");
}

TEST(DiskFiles, AFullDiskOrAKillMidWriteLeavesTheOldFile) {
  for (const bool killed : {false, true}) {
    TempFolder temp;
    DiskFiles files(temp.path());
    ASSERT_TRUE(files.write("save", "old"));
    // The limit and the signal handler are set in the child, so the test's own process keeps its
    // own.
    if (::fork() == 0) {
      // Writing past this limit kills the process or, with the signal ignored, fails.
      const rlimit fileSize{100, 100};
      ::setrlimit(RLIMIT_FSIZE, &fileSize);
      // SIGKILL cannot be caught, so the child gets no chance to tidy up after itself.
      std::signal(SIGXFSZ, killed ? [](int) { std::raise(SIGKILL); } : SIG_IGN);
      ::_exit(files.write("save", std::string(1000, 'x')));
    }
    int status = 0;
    ::wait(&status);
    // The child exits with the result of write: 1000 bytes do not fit in 100, write returns false,
    // and the status is 0.
    EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(files.list(""), Names{"save"});
  }
}

TEST(DiskFiles, TheNextWriteToAFolderRemovesWhatEndedGamesLeftThere) {
  // Once waited for, the child's id no longer belongs to a running process.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const auto partialOf = [](pid_t pid) { return ".partial-" + std::to_string(pid); };
  // A running game's, and one that no game of ours would have named.
  const std::set<std::string> kept{partialOf(::getppid()), ".partial-x"};

  TempFolder temp;
  for (const std::string folder : {"/", "/Save Files/"}) {
    std::filesystem::create_directory(temp.path() + folder);
    for (const std::string& name : kept) std::ofstream(temp.path() + folder + name);
    std::ofstream(temp.path() + folder + partialOf(ended));
  }
  DiskFiles files(temp.path());
  ASSERT_TRUE(files.write("Save Files/Stats.sav", "x"));

  std::set<std::string> onDisk, expected{kept};
  // Reads the folder directly, so the result does not depend on which names DiskFiles chooses to
  // list. A set is used because the iterator promises no order.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path() + "/Save Files"))
    onDisk.insert(entry.path().filename());
  expected.insert("Stats.sav");
  EXPECT_EQ(onDisk, expected);
  EXPECT_TRUE(std::filesystem::exists(temp.path() + "/" + partialOf(ended))) << "a folder not written to is left alone";
}

}  // namespace
}  // namespace zephlin
