// The writer's batches: the latest text of each file wins, batches waiting for the disk merge
// into one, and a failure is reported once.
#include "engine/platform/file_writer.hpp"

#include <algorithm>
#include <cerrno>

#include "engine/scene/world.hpp"

namespace engine {

// Marked files wait in dirty_ until Collect runs their producers and passes the texts to Write as
// one batch. Write commits it on the calling thread, or merges it into queued_ for WorkerLoop when
// a worker runs. Either way Commit leaves the outcome in done_, and Report later turns it into log
// lines and hooks outside the worker. The mutex guards what both threads touch; dirty_ and
// batchDepth_ are used without it, so marking and collecting belong to the main thread.
std::string ReasonOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "disk full";
    case EACCES:
    case EPERM: return "no permission";
    case EROFS: return "read-only storage";
    default: return "storage error";
    }
}

namespace {

std::vector<FileWriter*>& LiveWriters() {
    static std::vector<FileWriter*> writers;
    return writers;
}

}  // namespace

void FlushAllFileWriters() {
    // Looping over a copy keeps the iteration valid if a hook run by Flush constructs another
    // writer, which appends itself to the list.
    for (FileWriter* writer : std::vector<FileWriter*>(LiveWriters())) writer->Flush();
}

FileWriter::FileWriter(World& world) : System(world), folder_(world.dataDir()) {
    LiveWriters().push_back(this);
    if (folder_.empty()) return;
    // Before anyone reads a file: a batch cut short by a crash is finished first.
    FileResult recovered = RecoverFileBatch(folder_);
    if (!recovered.ok) world.log().Error(recovered.message);
    else if (!recovered.value.empty())
        world.log().Info("Finished an interrupted save of " + recovered.value);
}

FileWriter::~FileWriter() {
    Flush();
    StopWorker();
    std::erase(LiveWriters(), this);
}

void FileWriter::SetDeferred(bool deferred, bool worker) {
    // The old worker must be drained and joined first: assigning to a std::thread that is still
    // joinable terminates the program.
    Flush();
    StopWorker();
    deferred_ = deferred;
    if (deferred && worker) {
        // StopWorker leaves this true, and a new loop would then exit as soon as its queue was
        // empty.
        stop_ = false;
        worker_ = std::thread([this] { WorkerLoop(); });
    }
}

void FileWriter::MarkDeleted(const std::string& path) { MarkDirty(path, nullptr); }

void FileWriter::MarkDirty(const std::string& path, Producer produce) {
    auto same = std::find_if(dirty_.begin(), dirty_.end(), [&](const Dirty& d) { return d.path == path; });
    if (same != dirty_.end()) same->produce = std::move(produce);
    else dirty_.push_back({path, std::move(produce)});
    if (!deferred_ && batchDepth_ == 0) Collect();
}

void FileWriter::EndBatch() {
    // Nested batches collect only at the outermost end, in deferred mode too; an EndBatch without
    // a BeginBatch does nothing.
    if (batchDepth_ > 0 && --batchDepth_ == 0) Collect();
}

void FileWriter::Collect() {
    if (dirty_.empty()) return;
    std::vector<FileChange> batch;
    // Producers may mark more files dirty; those join the next batch.
    std::vector<Dirty> taken;
    taken.swap(dirty_);
    for (Dirty& d : taken) {
        if (!d.produce) {
            // An empty producer becomes a change without text, which means deletion; a producer
            // that returns none drops its file from the batch instead.
            batch.push_back({d.path, std::nullopt});
        } else if (std::optional<std::string> text = d.produce()) {
            batch.push_back({d.path, std::move(text)});
        }
    }
    lastCollect_ = std::chrono::steady_clock::now();
    Write(std::move(batch));
}

// Queued {a:1, b:1} merged with {b:2, c:2} gives {a:1, b:2, c:2}. A deletion replaces a queued
// text in the same way.
void FileWriter::Merge(std::vector<FileChange>& into, std::vector<FileChange> batch) {
    for (FileChange& c : batch) {
        bool replaced = false;
        for (FileChange& old : into)
            if (old.path == c.path) {
                old.text = std::move(c.text);
                replaced = true;
            }
        if (!replaced) into.push_back(std::move(c));
    }
}

void FileWriter::Write(std::vector<FileChange> batch) {
    if (batch.empty() || folder_.empty()) return;
    const long seq = ++collected_;
    if (onCollected) onCollected(batch);
    if (!worker_.joinable()) {
        Commit(batch, seq);
        Report();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Merged batches are written as one: still all-or-nothing, and never older than before.
        Merge(queued_, std::move(batch));
        // A merged batch carries its latest number: if 4 and 5 merge, one success moves committed_
        // from 3 to 5.
        queuedSeq_ = seq;
    }
    wake_.notify_one();
}

void FileWriter::Commit(const std::vector<FileChange>& batch, long seq) {
    FileResult r = CommitFiles(folder_, batch);
    std::lock_guard lock(mutex_);
    done_.push_back({r.ok, r.message, r.ok ? std::string() : ReasonOf(r.error), seq});
}

void FileWriter::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // stop_ ends the loop only once the queue is empty, so a batch still queued at shutdown is
        // written first.
        wake_.wait(lock, [this] { return stop_ || !queued_.empty(); });
        if (queued_.empty()) {
            if (stop_) return;
            continue;
        }
        std::vector<FileChange> batch;
        batch.swap(queued_);
        const long seq = queuedSeq_;
        // Set under the same lock as the swap, so Flush cannot find the queue empty and return
        // while this batch is still being written.
        busy_ = true;
        lock.unlock();
        Commit(batch, seq);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void FileWriter::StopWorker() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
    Report();
}

void FileWriter::Flush() {
    Collect();
    if (worker_.joinable()) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
    }
    Report();
}

void FileWriter::Report() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        // Taking the results out first lets the hooks below run without the mutex, which they
        // would lock again by calling Flush or marking a file.
        done.swap(done_);
    }
    for (const Done& d : done) {
        if (d.ok) {
            committed_ = d.seq;
            for (auto& hook : std::vector<std::function<void()>>(fileCommitted))
                if (hook) hook();
            continue;
        }
        world_.log().Error("Progress not saved: " + d.message);
        if (firstFailure_.empty()) {
            firstFailure_ = d.reason;
            if (onFirstFailure) onFirstFailure(d.reason);
        }
    }
}

void FileWriter::EndFrame() {
    Report();
    if (!deferred_) return;
    // A pause may be the last thing the player does before the system ends the game.
    const float scale = world_.time().timeScale;
    // True only in the frame where the scale drops to 0, so a long pause does not bypass the
    // interval every frame.
    const bool paused = scale == 0 && lastScale_ != 0;
    lastScale_ = scale;
    if (dirty_.empty() || batchDepth_ > 0) return;
    if (paused || std::chrono::steady_clock::now() - lastCollect_ >= kInterval) Collect();
}

}  // namespace engine
