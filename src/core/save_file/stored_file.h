#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/save_file/entries.h"

namespace marlowfen {

/// The save file on disk, with its companions `.tmp` and `.tmp.bak`. Nothing here throws: a failure is reported on
/// stderr, once until a write succeeds again.
class StoredFile {
public:
    explicit StoredFile(std::filesystem::path path);

    /// The file's entries, or failing that the backup's, or none. An unreadable file is never overwritten: it is moved
    /// aside to `.unreadable` (then `.unreadable.2` and so on), and writes fail for as long as it cannot be.
    SaveEntries Read();

    /// Replaces the file in one step: killed at any point, it leaves the old entries or the new. It does not wait for
    /// the disk, because it runs every frame while a record is being set.
    void Write(const SaveEntries& entries);

    /// Deletes the backup too, or the next start would bring the progress back from it.
    void Delete();

    bool Exists() const;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::error_code MoveAside();
    std::error_code Replace(std::string_view text);
    std::error_code WriteTemporary(std::string_view text) const;
    std::error_code BackUp() const;
    void NoteOutcome(std::string_view action, std::error_code error);

    std::filesystem::path _path;
    std::filesystem::path _temporary;
    std::filesystem::path _backup;
    std::error_code _readError;
    bool _mustMoveAside = false;
    bool _failing = false;
};

}  // namespace marlowfen
