#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlowfen {

/// The values that a number may take, both ends included.
template <class T>
struct Limits {
    T low;
    T high;
};

/// Throws a std::runtime_error that says "file:line: reason" on one line. Line 0 stands for the whole file.
[[noreturn]] void FailAsset(const std::filesystem::path& file, std::size_t line, std::string_view reason);

/// One table of a TOML file, lent to a function that reads it. A missing key, a wrong type, a number beyond its
/// limits, and a key that the function never asked for all end in FailAsset.
class TableReader {
public:
    using Read = std::function<void(TableReader&)>;

    static void ReadFile(const std::filesystem::path& file, const Read& read);

    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

    /// A key with a fallback may be left out.
    int Integer(std::string_view key, Limits<int> limits, std::optional<int> fallback = {});
    float Number(std::string_view key, Limits<float> limits, std::optional<float> fallback = {});
    std::string Text(std::string_view key);
    /// False when left out.
    bool Flag(std::string_view key);
    void Table(std::string_view key, const Read& read);

    std::vector<int> Integers(std::string_view key, Limits<int> limits);
    std::vector<float> Numbers(std::string_view key, Limits<float> limits);
    std::vector<std::string> Texts(std::string_view key);
    /// Reads each table of a list in turn; none when the list is left out.
    void Tables(std::string_view key, const Read& read);

    /// Blames the line where this table begins.
    [[noreturn]] void Fail(std::string_view reason) const;
    /// Blames the line of a key, or of one entry of its list.
    [[noreturn]] void FailAt(std::string_view key, std::string_view reason) const;
    [[noreturn]] void FailAt(std::string_view key, std::size_t entry, std::string_view reason) const;

private:
    struct Source;

    explicit TableReader(Source& source) : _source(source) {}

    Source& _source;
};

}  // namespace marlowfen
