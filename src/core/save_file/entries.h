#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlowfen {

/// One key of the save file. All three texts are as they stand in the file, quotes and escapes included, so a key
/// that this version knows nothing about is written back unchanged.
struct SaveEntry {
    std::string key;
    std::string type;
    std::string value;

    bool operator==(const SaveEntry&) const = default;
};

/// In file order.
using SaveEntries = std::vector<SaveEntry>;

/// Replaces the entry with the same key in its place, or appends.
void PutEntry(SaveEntries& entries, SaveEntry entry);

/// The file's text: a JSON object in which each key holds an object with "__type" and "value".
std::string FormatEntries(const SaveEntries& entries);

/// Nothing if the text is empty, cut short, malformed or nested absurdly deep. Any bare word passes as a value, so
/// that one spoilt number does not cost the player the other keys.
std::optional<SaveEntries> ParseEntries(std::string_view text);

}  // namespace marlowfen
