// The browser build keeps the data folder in the page's IndexedDB: the page loads it before the
// game starts (web/pre.js); from then on every file the game commits is copied back, a few
// writes at a time, and once more when the page is hidden or closed.
#pragma once

namespace engine {

// Starts the copying when the page mounted the folder; does nothing elsewhere (node, desktop).
void KeepDataFolderInBrowserStorage();
// True while a committed file has not reached the page's storage yet.
bool BrowserStorageBusy();

}  // namespace engine
