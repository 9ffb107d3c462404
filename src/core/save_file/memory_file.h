#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/save_file/entries.h"
#include "core/save_file/stored_file.h"
#include "core/save_file/value_text.h"

namespace marlowfen {

/// The whole save file, held in memory as texts. Only opening and `Sync` touch the disk.
class MemoryFile {
public:
    explicit MemoryFile(std::filesystem::path path);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// The key's text read as a `T`, whatever its type tag says. Nothing if the key is absent, or if its text is no
    /// `T`, which is reported.
    template <Storable T>
    std::optional<T> Load(std::string_view key) const {
        const SaveEntry* entry = Find(key);
        if (!entry) return std::nullopt;
        std::optional<T> value = ValueText<T>::Parse(entry->value);
        if (!value) ReportBadValue(*entry, ValueText<T>::kTag);
        return value;
    }

    /// A new key goes last; an old one keeps its place.
    template <Storable T>
    void Store(std::string_view key, const T& value) {
        PutEntry(_entries, {Quoted(key), Quoted(ValueText<T>::kTag), ValueText<T>::Format(value)});
    }

    /// Writes every key to the disk; with no keys, deletes the file.
    void Sync();

    StoredFile& Stored() { return _stored; }

private:
    const SaveEntry* Find(std::string_view key) const;
    void ReportBadValue(const SaveEntry& entry, std::string_view type) const;

    StoredFile _stored;
    SaveEntries _entries;
};

}  // namespace marlowfen
