// The browser build copies the data folder to IndexedDB when the file layer reports a change;
// a missed report would lose a save on reload, a flush per write would stall the page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/coalesced_flush.hpp"
#include "engine/platform/file_commits.hpp"
#include "engine/platform/files.hpp"
#include "support/temp_world.hpp"

using namespace engine;

namespace {

struct Recorder {
    std::vector<std::string> paths;
    Recorder() {
        SetFileCommitListener([this](const std::string& p) { paths.push_back(p); });
    }
    ~Recorder() { SetFileCommitListener({}); }
};

TEST(FileCommits, EveryChangeOnDiskIsReportedAndNothingElse) {
    TempDir tmp;
    const std::string path = tmp.path() + "/save.json";
    Recorder r;
    ASSERT_TRUE(WriteFileAtomic(path, "{}").ok);
    EXPECT_EQ(r.paths, std::vector<std::string>{path});
    EXPECT_TRUE(ReadFile(path).ok);
    EXPECT_TRUE(DeleteFile(tmp.path() + "/absent.json").ok);
    EXPECT_FALSE(WriteFileAtomic(tmp.path() + "/no/such/folder.json", "x").ok);
    EXPECT_EQ(r.paths.size(), 1u) << "reads, failed writes and deleting nothing change nothing";
    ASSERT_TRUE(KeepAside(path).ok);
    ASSERT_TRUE(WriteFileAtomic(path, "{}").ok);
    ASSERT_TRUE(DeleteFile(path).ok);
    EXPECT_EQ(r.paths, (std::vector<std::string>{path, path, path, path}));
}

// A timer and a storage that finish only when the test says so.
struct FakePlatform {
    std::vector<std::function<void()>> timers;
    std::vector<std::function<void(bool)>> flushes;  // one per flush started
    CoalescedFlush flush{[this](std::function<void()> then) { timers.push_back(std::move(then)); },
                         [this](std::function<void(bool)> done) { flushes.push_back(std::move(done)); }};
    void RunTimers() {
        auto due = std::move(timers);
        timers.clear();
        for (auto& t : due) t();
    }
};

TEST(CoalescedFlush, WritesCloseTogetherShareOneFlush) {
    FakePlatform p;
    p.flush.MarkDirty();
    p.flush.MarkDirty();
    p.flush.MarkDirty();
    EXPECT_EQ(p.timers.size(), 1u);
    EXPECT_TRUE(p.flushes.empty()) << "nothing before the delay";
    p.RunTimers();
    ASSERT_EQ(p.flushes.size(), 1u);
    p.flushes[0](true);
    p.RunTimers();
    EXPECT_EQ(p.flushes.size(), 1u);
    EXPECT_FALSE(p.flush.dirty());
    EXPECT_FALSE(p.flush.flushing());
}

TEST(CoalescedFlush, AWriteDuringAFlushGetsExactlyOneMore) {
    FakePlatform p;
    p.flush.MarkDirty();
    p.RunTimers();
    ASSERT_EQ(p.flushes.size(), 1u);
    p.flush.MarkDirty();
    p.flush.MarkDirty();
    p.flush.FlushNow();  // the page hides meanwhile: the running flush must not be doubled
    EXPECT_TRUE(p.timers.empty());
    EXPECT_EQ(p.flushes.size(), 1u);
    p.flushes[0](true);
    p.RunTimers();
    ASSERT_EQ(p.flushes.size(), 2u) << "the later writes are not in the first copy";
    p.flushes[1](true);
    p.RunTimers();
    EXPECT_EQ(p.flushes.size(), 2u);
}

TEST(CoalescedFlush, PageHideFlushesAtOnceOnlyWhenSomethingIsDue) {
    FakePlatform p;
    p.flush.FlushNow();
    EXPECT_TRUE(p.flushes.empty());
    p.flush.MarkDirty();
    p.flush.FlushNow();
    ASSERT_EQ(p.flushes.size(), 1u) << "no waiting for the timer when the page goes away";
    p.flushes[0](true);
    p.RunTimers();  // the timer set by the write finds nothing left to do
    EXPECT_EQ(p.flushes.size(), 1u);
}

TEST(CoalescedFlush, AFailedFlushKeepsTheDataDueWithoutRetryingForever) {
    FakePlatform p;
    p.flush.MarkDirty();
    p.RunTimers();
    p.flushes[0](false);
    EXPECT_EQ(p.flush.failures(), 1);
    EXPECT_TRUE(p.flush.dirty());
    p.RunTimers();
    EXPECT_EQ(p.flushes.size(), 1u) << "no timer of its own after a failure";
    p.flush.FlushNow();
    ASSERT_EQ(p.flushes.size(), 2u);
    p.flushes[1](true);
    EXPECT_FALSE(p.flush.dirty());
}

}  // namespace
