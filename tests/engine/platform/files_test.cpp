/*
 * Checks the file layer on a real temporary folder: whole-file writes that replace the old file or
 * leave it alone, moving bad files aside, and finding the data folder. Failures are provoked by
 * injected write errors, folder permissions, a competing process and a killed one. After most of
 * them the test reads the file back and lists the folder, so that both damaged contents and
 * forgotten temporaries show up.
 */
#include "engine/platform/files.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/data_folder.hpp"
#include "support/temp_world.hpp"
#include "support/write_failure.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sorted because a directory iterator promises no order. Subfolders are listed too.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Files, WriteReadExistsDelete) {
    TempDir tmp;
    const std::string path = tmp.path() + "/a.json";
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(ReadFile(path).ok);
    ASSERT_TRUE(WriteFileAtomic(path, "first").ok);
    // The length is given because the text holds a zero byte, where a plain literal would end
    // after "sec".
    ASSERT_TRUE(WriteFileAtomic(path, std::string("sec\0nd", 6)).ok);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadFile(path).value, std::string("sec\0nd", 6));
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"a.json"});  // no temporary left
    EXPECT_TRUE(DeleteFile(path).ok);
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(DeleteFile(path).ok);  // already gone is fine
    EXPECT_FALSE(FileExists(tmp.path()));  // a folder is not a file
}

TEST(Files, FailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    TempDir tmp;
    const std::string path = tmp.path() + "/save.json";
    ASSERT_TRUE(WriteFileAtomic(path, "old").ok);
    {
        FailingWrites full(2);
        FileResult r = WriteFileAtomic(path, "new");
        EXPECT_FALSE(r.ok);
        // The message names the temporary, which shows that the write failed before save.json
        // itself was touched.
        EXPECT_NE(r.message.find("save.json.tmp"), std::string::npos) << r.message;
    }
    EXPECT_EQ(ReadFile(path).value, "old");
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"save.json"});
}

TEST(Files, TemporariesAreUniqueSoTwoWritersNeverShareOne) {
    TempDir tmp;
    const std::string path = tmp.path() + "/save.json";
    // What a writer with a fixed temporary name would have left, or be writing right now.
    fs::create_directory(path + ".tmp");
    // A folder cannot be opened as a file for writing, so a writer using exactly that name would
    // fail here.
    ASSERT_TRUE(WriteFileAtomic(path, "mine").ok);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 200; ++i) WriteFileAtomic(path, "theirs");
        // Leaves without running destructors, since the temporary folder still belongs to the
        // parent.
        _exit(0);
    }
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(WriteFileAtomic(path, "mine").ok);
    // Wait before listing the folder, or a temporary the child is still using could appear in it.
    waitpid(child, nullptr, 0);
    const std::string text = ReadFile(path).value;
    // Either writer may have been last; only a mixture of the two would be wrong.
    EXPECT_TRUE(text == "mine" || text == "theirs") << text;
    EXPECT_EQ(Names(tmp.path()), (std::vector<std::string>{"save.json", "save.json.tmp"}));
}

TEST(Files, AKillInTheMiddleOfAWriteLeavesAWholeFile) {
    TempDir tmp;
    const std::string path = tmp.path() + "/save.json";
    // 1 MiB each, so that a write takes long enough to be interrupted.
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    ASSERT_TRUE(WriteFileAtomic(path, a).ok);
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Starts with b because the file already holds a, so every write changes the contents.
            for (int i = 0;; ++i) WriteFileAtomic(path, i % 2 ? a : b);
        }
        // 20 ms in the first round, 48 ms in the last.
        usleep(20000 + 7000 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The folder is not listed here, because a killed process has no chance to remove its
        // temporary.
        std::string text = ReadFile(path).value;
        EXPECT_TRUE(text == a || text == b) << "torn file of " << text.size() << " bytes";
    }
}

TEST(Files, ReadOnlyFolderRefusesTheWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    TempDir tmp;
    const std::string path = tmp.path() + "/save.json";
    ASSERT_TRUE(WriteFileAtomic(path, "old").ok);
    // Without write permission on the folder no temporary can be created in it, though save.json
    // itself could still be written to.
    chmod(tmp.path().c_str(), 0555);
    EXPECT_FALSE(WriteFileAtomic(path, "new").ok);
    // Given back before the checks, and so that the temporary folder can be emptied at the end.
    chmod(tmp.path().c_str(), 0755);
    EXPECT_EQ(ReadFile(path).value, "old");
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"save.json"});
}

TEST(Files, KeepAsideNeverOverwritesAnEarlierCopy) {
    TempDir tmp;
    const std::string path = tmp.path() + "/save.json";
    const char* expected[] = {"save.json.corrupt", "save.json.corrupt.1", "save.json.corrupt.2"};
    for (int i = 0; i < 3; ++i) {
        WriteFileAtomic(path, "bad " + std::to_string(i));
        FileResult r = KeepAside(path);
        ASSERT_TRUE(r.ok) << r.message;
        // The result carries the path the file was moved to.
        EXPECT_EQ(r.value, tmp.path() + "/" + expected[i]);
        EXPECT_FALSE(FileExists(path));
    }
    // Read only after all three moves, so a later copy that replaced an earlier one would be
    // noticed.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadFile(tmp.path() + "/" + expected[i]).value, "bad " + std::to_string(i));
    EXPECT_FALSE(KeepAside(path).ok);  // nothing to move
}

// Sets the variables the data folder depends on for one test, and restores them.
class DataFolderEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVars) {
            const char* old = getenv(v);
            // The flag tells a variable that was unset from one that was set to nothing, so that
            // TearDown can restore either.
            saved_.emplace_back(old ? old : "", old != nullptr);
            unsetenv(v);
        }
    }
    void TearDown() override {
        // Entries of saved_ follow the order of kVars, and the 3 here has to match its size.
        for (size_t i = 0; i < 3; ++i) {
            if (saved_[i].second) setenv(kVars[i], saved_[i].first.c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }
    static constexpr const char* kVars[3] = {"MEMEROAD_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::pair<std::string, bool>> saved_;
    TempDir tmp_;
};

TEST_F(DataFolderEnvironment, ExplicitThenVariableThenXdgThenHome) {
    const std::string root = tmp_.path();
    // Variables are set from the weakest to the strongest, so each new one must win while the
    // earlier ones are still set.
    setenv("HOME", (root + "/home").c_str(), 1);
    EXPECT_EQ(ResolveDataFolder().value, root + "/home/.local/share/memeroad");
    // A relative path does not count, and the answer falls back to HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(ResolveDataFolder().value, root + "/home/.local/share/memeroad");
    setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
    EXPECT_EQ(ResolveDataFolder().value, root + "/xdg/memeroad");
    // This variable names the folder itself, so nothing is appended to it; only the slash at the
    // end is dropped.
    setenv("MEMEROAD_DATA_DIR", (root + "/env/").c_str(), 1);
    EXPECT_EQ(ResolveDataFolder().value, root + "/env");
    EXPECT_EQ(ResolveDataFolder(root + "/given").value, root + "/given");
    // Resolving also creates the folder, with its missing parents.
    for (const char* made : {"/home/.local/share/memeroad", "/xdg/memeroad", "/env", "/given"})
        EXPECT_TRUE(fs::is_directory(root + made)) << made;
}

TEST_F(DataFolderEnvironment, AFileInTheWayIsReported) {
    // An ordinary file sits where the folder should be, so it can be neither used nor created.
    WriteFileAtomic(tmp_.path() + "/taken", "x");
    FileResult r = ResolveDataFolder(tmp_.path() + "/taken");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
}

}  // namespace
