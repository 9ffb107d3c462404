/*
 * Looks keys up in the quoted and escaped form in which entries hold them, so `a/b` is sought as
 * `"a\/b"`. `_stored` must stay declared before `_entries`, which is read from it during
 * construction.
 */
#include "core/save_file/memory_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/report.h"

namespace marlowfen {

MemoryFile::MemoryFile(std::filesystem::path path) : _stored(std::move(path)), _entries(_stored.Read()) {}

void MemoryFile::Sync() {
    if (_entries.empty()) {
        _stored.Delete();
    } else {
        _stored.Write(_entries);
    }
}

const SaveEntry* MemoryFile::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, Quoted(key), &SaveEntry::key);
    // The pointer is good only until an entry is added, which may move the list.
    return entry == _entries.end() ? nullptr : &*entry;
}

void MemoryFile::ReportBadValue(const SaveEntry& entry, std::string_view type) const {
    Report(fmt::format("{}: {} holds no valid {}; using its default", _stored.Path().string(), entry.key, type));
}

}  // namespace marlowfen
