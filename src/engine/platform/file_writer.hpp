// The one writer of the data folder's files. Owners change their state in memory and mark their
// file dirty; the writer produces the texts and writes them. Immediate (the default) writes at
// once. Deferred collects at the end of a frame at most every 250 ms, and a worker thread (or,
// without threads, the main thread) writes the batch atomically, so no frame waits on fsync.
// Pausing, a scene change and the end of the World write at once.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/file_batch.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class FileWriter : public System {
public:
    // The file's new text, or none to leave the file as it is. Called on the main thread.
    using Producer = std::function<std::optional<std::string>()>;

    explicit FileWriter(World& world);
    ~FileWriter() override;

    // `worker`: write on a thread of its own; otherwise at the end of the frame.
    void SetDeferred(bool deferred, bool worker = true);
    bool deferred() const { return deferred_; }

    // The file changed; its producer replaces any earlier one. Immediate mode writes now.
    void MarkDirty(const std::string& path, Producer produce);
    // The file is to go; a later MarkDirty brings it back.
    void MarkDeleted(const std::string& path);
    // Changes between the two are written, at once, as one all-or-nothing batch.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    // Produces every dirty file now, for the writer to write (an owner about to go calls it).
    void Collect();
    // Collect, then wait until everything collected is on disk.
    void Flush();

    // Called on the main thread after each batch is safely on disk (a browser syncs its file
    // system then).
    std::vector<std::function<void()>> fileCommitted;
    // Called once on the main thread for the first failed write of a run, with a short reason
    // for the player ("disk full", "no permission"...).
    std::function<void(const std::string& reason)> onFirstFailure;
    // The reason of the first failed write; empty while every write succeeded.
    const std::string& firstFailure() const { return firstFailure_; }
    // Called on the main thread with each batch as it is handed over for writing, numbered by
    // `collected()`; the disk then holds this batch or a later one, never an earlier one.
    std::function<void(const std::vector<FileChange>& batch)> onCollected;
    // Batches collected, and the number of the last one known to be on disk.
    long collected() const { return collected_; }
    long committed() const { return committed_; }

    void EndFrame() override;
    void OnSceneUnload() override { Flush(); }

    static constexpr std::chrono::milliseconds kInterval{250};

private:
    struct Dirty {
        std::string path;
        Producer produce;  // none: delete
    };
    struct Done {
        bool ok;
        std::string message;
        std::string reason;
        long seq;
    };

    void Write(std::vector<FileChange> batch);
    void Commit(const std::vector<FileChange>& batch, long seq);
    void WorkerLoop();
    void StopWorker();
    void Report();
    void Merge(std::vector<FileChange>& into, std::vector<FileChange> batch);

    std::string folder_;
    bool deferred_ = false;
    int batchDepth_ = 0;
    float lastScale_ = 1;
    std::vector<Dirty> dirty_;
    std::chrono::steady_clock::time_point lastCollect_{};
    std::string firstFailure_;
    long collected_ = 0;
    long committed_ = 0;

    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<FileChange> queued_;
    long queuedSeq_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::vector<Done> done_;
    std::thread worker_;
};

// A player's word for a failed write: "disk full", "no permission"...
std::string ReasonOf(int error);

// Every live writer writes what it holds, now (the page is being hidden or closed). Main thread.
void FlushAllFileWriters();

}  // namespace engine
