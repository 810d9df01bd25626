// The journal holds the batch's file names (within the folder) and their new texts, so that a
// replay needs nothing else.
#include "engine/platform/file_batch.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"

namespace engine {
namespace {

// Makes changes to several files take effect together by way of a journal. CommitFiles writes the
// journal, applies each change and deletes the journal last, so a journal still present marks an
// unfinished batch. RecoverFileBatch checks such a journal and applies it from the first entry
// through the same Apply; entries hold whole texts, so rewriting a finished file gives the same
// content. Recovery belongs before the next batch of several files in that folder, which uses the
// same journal path.
FileResult Apply(const std::string& path, const std::optional<std::string>& text) {
    return text ? WriteFileAtomic(path, *text) : DeleteFile(path);
}

}  // namespace

std::string JournalPath(const std::string& folder) { return folder + "/saves.journal"; }

FileResult CommitFiles(const std::string& folder, const std::vector<FileChange>& changes) {
    if (changes.empty()) return {true, {}, {}};
    if (changes.size() == 1) return Apply(changes[0].path, changes[0].text);
    Json files = Json::array();
    for (const FileChange& c : changes) {
        Json entry;
        // Only the name is kept; recovery joins it to the folder it is given, so a path outside
        // the batch's folder would be restored to the wrong place.
        entry["name"] = FileNameOf(c.path);
        // An empty text is still a text and leaves an empty file; only a missing one means
        // deletion.
        if (c.text) entry["text"] = *c.text;
        else entry["delete"] = true;
        files.push_back(std::move(entry));
    }
    Json root;
    root["files"] = std::move(files);
    const std::string journal = JournalPath(folder);
    // On failure here none of the batch's files has been touched.
    if (FileResult written = WriteFileAtomic(journal, root.dump()); !written.ok) return written;
    for (const FileChange& c : changes)
        if (FileResult done = Apply(c.path, c.text); !done.ok) return done;  // the journal finishes it later
    // A failure here is returned although every file already has its new content.
    return DeleteFile(journal);
}

FileResult RecoverFileBatch(const std::string& folder) {
    const std::string journal = JournalPath(folder);
    if (!FileExists(journal)) return {true, {}, {}};
    FileResult read = ReadFile(journal);
    if (!read.ok) return read;
    JsonResult parsed = ParseJson(read.value);
    const Json* files = nullptr;
    if (parsed.ok && parsed.value.is_object()) {
        auto it = parsed.value.find("files");
        if (it != parsed.value.end() && it->is_array()) files = &*it;
    }
    // Entries are collected first and applied only once all have passed, so a bad third entry does
    // not leave the first two written.
    std::vector<FileChange> changes;
    bool whole = files != nullptr;
    if (files) {
        for (const Json& entry : *files) {
            if (!entry.is_object()) {
                whole = false;
                break;
            }
            auto name = entry.find("name");
            auto text = entry.find("text");
            auto del = entry.find("delete");
            const bool deletes = del != entry.end() && del->is_boolean() && del->get<bool>();
            // The name must be a bare one, so the joined path stays directly in the folder. An
            // entry without text counts only with "delete": true, while a text that is not a
            // string spoils the journal.
            const bool ok = name != entry.end() && name->is_string() && !name->get<std::string>().empty() &&
                            name->get<std::string>().find('/') == std::string::npos &&
                            (text == entry.end() ? deletes : text->is_string());
            if (!ok) {
                whole = false;
                break;
            }
            changes.push_back({folder + "/" + name->get<std::string>(),
                               text == entry.end() ? std::nullopt : std::optional(text->get<std::string>())});
        }
    }
    if (!whole) {
        FileResult kept = KeepAside(journal);
        return {false, "Save journal " + journal + " is damaged; " + (kept.ok ? "kept as " + kept.value : kept.message), {}};
    }
    std::string names;
    for (const FileChange& c : changes) {
        // An early return leaves the journal in place, so the next recovery can start over.
        if (FileResult done = Apply(c.path, c.text); !done.ok) return done;
        names += (names.empty() ? "" : ", ") + FileNameOf(c.path);
    }
    if (FileResult removed = DeleteFile(journal); !removed.ok) return removed;
    return {true, {}, names};
}

}  // namespace engine
