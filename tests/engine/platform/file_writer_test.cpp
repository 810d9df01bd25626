// The writer of the data folder: deferred writes leave the frame and come at most every 250 ms,
// pausing and the end of the World write at once, batches of several files are all-or-nothing
// even when killed half-way, and a failure is told once with the player's word for it.
#include "engine/platform/file_writer.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/file_batch.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/world.hpp"
#include "support/temp_world.hpp"
#include "support/write_failure.hpp"

using namespace engine;

namespace {

// Gives each test a World of its own whose writer is already deferring. Change marks the one path
// dirty, and produced counts how often the writer really asked for the text.
struct Deferred : ::testing::Test {
    TempWorld t;
    FileWriter& writer = t.world.Service<FileWriter>();
    std::string path = t.dir + "/a.json";
    int produced = 0;
    void SetUp() override { writer.SetDeferred(true, true); }
    void Change(const std::string& text) {
        // The producer runs later, perhaps not at all, so it keeps its own copy of the text.
        writer.MarkDirty(path, [this, text]() -> std::optional<std::string> {
            ++produced;
            return text;
        });
    }
};

TEST_F(Deferred, AChangeWaitsForTheFrameEndAndManyChangesCostOneWrite) {
    t.world.Step(1.0 / 60);  // the first collection of the run
    for (int i = 0; i < 50; ++i) Change("v" + std::to_string(i));
    EXPECT_FALSE(FileExists(path));
    // Marking does not call the producer.
    EXPECT_EQ(produced, 0);
    // The interval is waited out in real time; the 1/60 s given to Step would not cover it.
    std::this_thread::sleep_for(FileWriter::kInterval);
    t.world.Step(1.0 / 60);
    // The step only collects the text, so wait for the write to finish before reading the file.
    writer.Flush();
    EXPECT_EQ(ReadFile(path).value, "v49");
    // For one path the latest producer replaces the earlier ones: 49 of the 50 are never called.
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(writer.committed(), writer.collected());
}

TEST_F(Deferred, PausingSceneChangesAndTheWorldsEndWriteAtOnce) {
    t.world.Step(1.0 / 60);
    Change("paused");
    // No interval is waited for here: the pause alone must trigger the collection.
    t.world.time().timeScale = 0;
    t.world.Step(1.0 / 60);
    writer.Flush();  // only waits: the pause already collected
    EXPECT_EQ(ReadFile(path).value, "paused");

    Change("unloaded");
    // No Flush follows, so the file must be on disk when this returns.
    writer.OnSceneUnload();
    EXPECT_EQ(ReadFile(path).value, "unloaded");

    const std::string dir = t.dir;
    {
        engine::WorldSettings s;
        s.dataDir = dir;
        World other(s);
        auto& w = other.Service<FileWriter>();
        w.SetDeferred(true, true);
        // This World is never stepped, so the write can only come from its end at the closing
        // brace.
        w.MarkDirty(dir + "/b.json", [] { return std::optional<std::string>("last"); });
    }
    EXPECT_EQ(ReadFile(dir + "/b.json").value, "last");
}

TEST_F(Deferred, AHiddenPageWritesWhatEveryWriterHolds) {
    t.world.Step(1.0 / 60);
    Change("before hiding");
    FlushAllFileWriters();
    EXPECT_EQ(ReadFile(path).value, "before hiding");
}

TEST_F(Deferred, AFailedWriteIsToldOnceAndTheNextOneSucceeds) {
    std::vector<std::string> told;
    writer.onFirstFailure = [&](const std::string& reason) { told.push_back(reason); };
    {
        FailingWrites full;
        // Flushing in every round makes three separate failed writes, not one merged write, and
        // still only one report.
        for (int i = 0; i < 3; ++i) {
            Change(std::string(100, 'x'));
            writer.Flush();
        }
    }
    EXPECT_EQ(told, std::vector<std::string>{"disk full"});
    EXPECT_EQ(writer.firstFailure(), "disk full");
    EXPECT_FALSE(FileExists(path));
    // Writes work again once FailingWrites is out of scope, and the earlier failures must not hold
    // this one back.
    Change("fine");
    writer.Flush();
    EXPECT_EQ(ReadFile(path).value, "fine");
}

TEST(FileBatch, AJournalFoundAtStartIsFinishedBeforeAnythingIsRead) {
    TempDir tmp;
    const std::string a = tmp.path() + "/save.json", b = tmp.path() + "/memeObjects.json";
    WriteFileAtomic(a, "old save");
    WriteFileAtomic(b, "old memes");
    // A crash right after the journal was renamed into place.
    WriteFileAtomic(JournalPath(tmp.path()),
                    R"({"files":[{"name":"save.json","text":"new save"},{"name":"memeObjects.json","delete":true}]})");
    engine::WorldSettings s;
    s.dataDir = tmp.path();
    World world(s);
    world.log().Capture();
    // Asking for the service is enough to finish the journal; no step is run.
    world.Service<FileWriter>();
    // An entry with text replaces its file and one with delete removes it. The journal goes last
    // of all, so the next start has nothing to repeat.
    EXPECT_EQ(ReadFile(a).value, "new save");
    EXPECT_FALSE(FileExists(b));
    EXPECT_FALSE(FileExists(JournalPath(tmp.path())));
}

TEST(FileBatch, ADamagedJournalIsKeptAsideAndTheFilesStayAsTheyAre) {
    // Among these are an entry with neither text nor delete, a name that leads out of the folder,
    // and a files value that is not a list.
    const char* journals[] = {"", "{\"files\":[{\"name\":\"save.json\"}]}", "{\"files\":[{\"name\":\"../x\",\"text\":\"\"}]}",
                              "{\"files\":7}"};
    for (const char* journal : journals) {
        TempDir tmp;
        WriteFileAtomic(tmp.path() + "/save.json", "old");
        WriteFileAtomic(JournalPath(tmp.path()), journal);
        FileResult r = RecoverFileBatch(tmp.path());
        EXPECT_FALSE(r.ok) << journal;
        EXPECT_EQ(ReadFile(tmp.path() + "/save.json").value, "old") << journal;
        EXPECT_TRUE(FileExists(JournalPath(tmp.path()) + ".corrupt")) << journal;
    }
}

TEST(FileBatch, AKillAtAnyMomentLeavesTheWholeBatchOrNoneOfIt) {
    TempDir tmp;
    const std::string a = tmp.path() + "/save.json", b = tmp.path() + "/memeObjects.json";
    // 256 KiB each, to give the kill a fair chance of landing inside a write.
    const std::string oldA(1 << 18, 'a'), oldB(1 << 18, 'b');
    for (int round = 0; round < 12; ++round) {
        // The round before may have ended with both files deleted, so each one starts from the
        // full state.
        WriteFileAtomic(a, oldA);
        WriteFileAtomic(b, oldB);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop; only the kill ends it.
        if (child == 0) {
            // The reset: both files go, or a long series of whole new states.
            for (int i = 0;; ++i) {
                CommitFiles(tmp.path(), {{a, std::nullopt}, {b, std::nullopt}});
                CommitFiles(tmp.path(), {{a, oldA}, {b, oldB}});
            }
        }
        // From 0.3 ms in the first round to 19 ms in the last, to hit different moments of the
        // commit.
        usleep(static_cast<useconds_t>(300 + 1700 * round));
        kill(child, SIGKILL);
        // Recovery must not start while the child could still be writing.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(RecoverFileBatch(tmp.path()).ok);
        const bool reset = !FileExists(a) && !FileExists(b);
        // Whole contents are compared, so a torn file fails here as surely as a missing one.
        const bool kept = ReadFile(a).value == oldA && ReadFile(b).value == oldB;
        EXPECT_TRUE(reset || kept) << "half a batch after a kill in round " << round;
    }
}

}  // namespace
