#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/save_file/memory_file.h"

namespace marlowfen {

/// The player's progress: typed values by key, cached in front of one file. Trouble with the file is reported on
/// stderr and never thrown, so play always goes on.
class Save {
public:
    /// Reads the file at this full path, once. It need not exist; its folder is created by the first write.
    explicit Save(std::filesystem::path path) : _memoryFile(std::move(path)) {}

    /// The key's value, or `defaultValue` if it has no usable one. The first answer is cached, and later defaults are
    /// ignored; a default is never written. Throws `std::bad_cast` if the key is cached under another type.
    template <Storable T>
    T LoadValue(std::string_view key, const T& defaultValue = {}) {
        auto cached = _localValues.find(key);
        if (cached == _localValues.end()) {
            // Negative zero equals zero, and so becomes it.
            const T fallback = defaultValue == T{} ? T{} : defaultValue;
            cached = _localValues.emplace(key, _memoryFile.Load<T>(key).value_or(fallback)).first;
        }
        return std::any_cast<T>(cached->second);
    }

    OptionalString LoadStringValue(std::string_view key, const OptionalString& defaultValue = {}) {
        return LoadValue(key, defaultValue);
    }

    /// Sets the key, whatever type it had, in memory only.
    template <Storable T>
    void SaveValue(std::string_view key, const T& value) {
        _localValues[std::string(key)] = value;
        _memoryFile.Store(key, value);
    }

    template <Storable T>
    void SaveValueAndSync(std::string_view key, const T& value) {
        SaveValue(key, value);
        SyncMemoryFile();
    }

    /// Whether the key was in the file or has been saved since. Reading a key does not make it exist.
    bool KeyExists(std::string_view key) const { return _memoryFile.Contains(key); }

    /// Writes every key to the file. If that fails, the next write that succeeds makes up for it.
    void SyncMemoryFile() { _memoryFile.Sync(); }

    /// Deletes the file but forgets nothing: the next write brings every key back.
    void DeleteSaveFile() { _memoryFile.Stored().Delete(); }

private:
    bool SaveFileExists() { return _memoryFile.Stored().Exists(); }

    MemoryFile _memoryFile;
    std::map<std::string, std::any, std::less<>> _localValues;
};

}  // namespace marlowfen
