#include "core/save_file/stored_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <utility>

#include "engine/report.h"

namespace marlowfen {
namespace {

namespace fs = std::filesystem;

// Thousands of times a real save; anything larger is not worth holding up the start for.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

/// A file that cannot even be looked at may well be there, so it does not count as missing.
bool IsMissing(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

/// `error` stays clear if the fault is in the text.
std::optional<SaveEntries> ReadEntries(const fs::path& path, std::error_code& error) {
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::string text(size, '\0');
    errno = 0;
    if (std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return ParseEntries(text);
    error = {errno, std::generic_category()};
    return std::nullopt;
}

std::error_code WriteText(const fs::path& path, std::string_view text) {
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        // Unbuffered, the text goes out in one system call.
        std::setvbuf(file, nullptr, _IONBF, 0);
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (std::fclose(file) == 0 && written) return {};
    }
    return {errno, std::generic_category()};
}

}  // namespace

StoredFile::StoredFile(fs::path path)
    : _path(std::move(path)), _temporary(_path.string() + ".tmp"), _backup(_temporary.string() + ".bak") {}

SaveEntries StoredFile::Read() {
    if (auto entries = ReadEntries(_path, _readError)) return *std::move(entries);
    if (Exists()) NoteOutcome("read it or move it aside", MoveAside());
    std::error_code ignored;
    return ReadEntries(_backup, ignored).value_or(SaveEntries{});
}

void StoredFile::Write(const SaveEntries& entries) {
    NoteOutcome("write it", Replace(FormatEntries(entries)));
}

void StoredFile::Delete() {
    std::error_code error;
    fs::remove(_backup, error);
    if (!error && !_mustMoveAside) fs::remove(_path, error);
    if (error) NoteOutcome("delete it", error);
}

bool StoredFile::Exists() const {
    return !IsMissing(_path);
}

std::error_code StoredFile::MoveAside() {
    const std::string stem = _path.string() + ".unreadable";
    std::string aside = stem;
    std::error_code error;
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.{}", stem, number);
    fs::rename(_path, aside, error);
    _mustMoveAside = static_cast<bool>(error);
    const std::string reason = _readError ? fmt::format(" ({})", _readError.message()) : "";
    if (!error) Report(fmt::format("{}: not a readable save file{}; moved aside to {}", _path.string(), reason, aside));
    return error;
}

std::error_code StoredFile::Replace(std::string_view text) {
    std::error_code error;
    if (_mustMoveAside && Exists()) error = MoveAside();
    if (error) return error;
    _mustMoveAside = false;

    error = WriteTemporary(text);
    if (!error) error = BackUp();
    if (!error) fs::rename(_temporary, _path, error);

    // After a failure the backup stays: it may be the only copy.
    std::error_code ignored;
    fs::remove(error ? _temporary : _backup, ignored);
    return error;
}

std::error_code StoredFile::WriteTemporary(std::string_view text) const {
    std::error_code error = WriteText(_temporary, text);
    if (error != std::errc::no_such_file_or_directory) return error;
    fs::create_directories(_path.parent_path(), error);
    return error ? error : WriteText(_temporary, text);
}

std::error_code StoredFile::BackUp() const {
    // The file is never changed in place, so a second name for it is as good as a copy, and far cheaper.
    std::error_code error;
    fs::create_hard_link(_path, _backup, error);
    if (!error || !Exists()) return {};

    // A stale backup is in the way, or this file system has no links.
    fs::remove(_backup, error);
    fs::copy_file(_path, _backup, error);
    return error;
}

void StoredFile::NoteOutcome(std::string_view action, std::error_code error) {
    if (error && !_failing) Report(fmt::format("{}: cannot {}: {}", _path.string(), action, error.message()));
    _failing = static_cast<bool>(error);
}

}  // namespace marlowfen
