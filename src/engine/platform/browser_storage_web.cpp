#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "engine/platform/browser_storage.hpp"
#include "engine/platform/coalesced_flush.hpp"
#include "engine/platform/file_commits.hpp"
#include "engine/platform/file_writer.hpp"

namespace engine {
namespace {

// Writes that come together (a purchase touches two files) share one copy.
constexpr int kFlushDelayMs = 200;

std::unique_ptr<CoalescedFlush> flusher;
std::function<void(bool)> flushDone;

void RunLater(void* arg) {
    std::unique_ptr<std::function<void()>> then(static_cast<std::function<void()>*>(arg));
    (*then)();
}

extern "C" void memeroad_keep_sdl_helpers();

EM_JS(int, SavesMounted, (), { return Module['memeroadSavesMounted'] ? 1 : 0; });

EM_JS(void, StartSyncToIndexedDb, (), {
    FS.syncfs(false, function(err) {
        if (err) console.error('memeroad: the saves could not be copied to IndexedDB: ' + err);
        Module['_memeroad_saves_flushed'](err ? 0 : 1);
    });
});

}  // namespace

void KeepDataFolderInBrowserStorage() {
    memeroad_keep_sdl_helpers();  // a reference, so that the linker keeps them
    if (!SavesMounted() || flusher) return;
    flusher = std::make_unique<CoalescedFlush>(
        [](std::function<void()> then) {
            emscripten_async_call(&RunLater, new std::function<void()>(std::move(then)), kFlushDelayMs);
        },
        [](std::function<void(bool)> done) {
            flushDone = std::move(done);
            StartSyncToIndexedDb();
        });
    SetFileCommitListener([](const std::string&) { flusher->MarkDirty(); });
}

bool BrowserStorageBusy() { return flusher && flusher->pending(); }

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void memeroad_saves_flushed(int ok) {
    std::function<void(bool)> done = std::move(engine::flushDone);
    engine::flushDone = nullptr;
    if (done) done(ok != 0);
}

// Called by the page when it is hidden or closed.
EMSCRIPTEN_KEEPALIVE void memeroad_flush_saves() {
    // Changes still waiting for the writer's next collection go to the files first.
    engine::FlushAllFileWriters();
    if (engine::flusher) engine::flusher->FlushNow();
}

}  // extern "C"
