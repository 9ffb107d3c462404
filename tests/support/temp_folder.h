#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace marlowfen {

/// A fresh, empty folder that is removed with all it holds when this object goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "marlowfen-XXXXXX";
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        _path = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    /// Creates or replaces a file, and any folders on the way to it.
    void Write(const std::filesystem::path& name, std::string_view text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << text;
    }

    /// A file's whole text; empty if there is no such file.
    std::string Read(const std::filesystem::path& name) const {
        std::ostringstream text;
        text << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace marlowfen
