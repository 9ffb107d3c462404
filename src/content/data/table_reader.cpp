/*
 * Reads TOML tables through typed, limited getters, and turns a bad value into an exception that
 * names the file and line. ReadFile loads and parses the text, then Source::Lend hands the root to
 * the callback through a TableReader; nested tables go through Lend again. Each Source tracks the
 * keys not yet taken, and Lend fails on any left when the callback returns, so a misspelt key does
 * not go unnoticed. Value does the checks on types and limits.
 */
#include "content/data/table_reader.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <stdexcept>

namespace marlowfen {
namespace {

constexpr std::size_t kLargestFile = std::size_t{256} * 1024;
constexpr std::size_t kLongestLine = 300;
constexpr std::size_t kLongestList = 100;

std::string LoadText(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) FailAsset(file, 0, "cannot be read: " + error.message());
    if (size > kLargestFile) FailAsset(file, 0, fmt::format("is larger than {} bytes", kLargestFile));

    std::string text(size, '\0');
    // Binary, so that no line ends are converted and the bytes read match the size asked for
    // above.
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(text.data(), std::ssize(text))) FailAsset(file, 0, "cannot be read");
    return text;
}

// The parser puts no bound on the depth of a dotted key, and would run out of stack on an endless one.
void CheckLines(const std::filesystem::path& file, std::string_view text) {
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (line.size() > kLongestLine) {
            FailAsset(file, number, fmt::format("the line is longer than {} characters", kLongestLine));
        }
        // Drops the line and its newline; the last line may have none, hence the min.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

toml::table Parse(const std::filesystem::path& file) {
    const std::string text = LoadText(file);
    CheckLines(file, text);
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        FailAsset(file, error.source().begin.line, error.description());
    }
}

/// A value in a file, with the key that messages call it by.
struct Value {
    const std::filesystem::path& file;
    std::string_view key;
    const toml::node& node;

    [[noreturn]] void Fail(std::string_view reason) const { FailAsset(file, node.source().begin.line, reason); }

    template <class T>
    const auto& As(std::string_view kind) const {
        const auto* value = node.as<T>();
        if (!value) Fail(fmt::format("'{}' needs {}", key, kind));
        return *value;
    }

    template <class T>
    T Within(double number, Limits<T> limits) const {
        // Written so that nan fails too; the slack lets 0.1 pass a limit of 0.1f.
        constexpr double kSlack = 1e-6;
        // The result is not clamped, so it may lie outside a limit by the slack.
        if (number >= limits.low - kSlack && number <= limits.high + kSlack) return static_cast<T>(number);
        Fail(fmt::format("'{}' must be from {} to {}, not {}", key, limits.low, limits.high, number));
    }

    int Integer(Limits<int> limits) const {
        // Compared as a double before it is narrowed, so 3000000000 fails its limit and does not
        // wrap into an int.
        return Within(static_cast<double>(*As<std::int64_t>("a whole number")), limits);
    }

    float Number(Limits<float> limits) const {
        // Lets a file say 12 where it could say 12.0, which TOML treats as another type.
        const auto* whole = node.as_integer();
        return Within(whole ? static_cast<double>(**whole) : *As<double>("a number"), limits);
    }

    std::string Text() const { return *As<std::string>("a text in quotes"); }

    std::vector<Value> Entries() const {
        const toml::array& list = As<toml::array>("a list");
        if (list.size() > kLongestList) Fail(fmt::format("'{}' has more than {} entries", key, kLongestList));
        std::vector<Value> entries;
        // Entries have no key of their own, so messages use the list's key with the entry's line.
        for (const toml::node& entry : list) entries.push_back({file, key, entry});
        return entries;
    }
};

}  // namespace

void FailAsset(const std::filesystem::path& file, std::size_t line, std::string_view reason) {
    std::string message = fmt::format("{}{}: {}", file.string(), line ? fmt::format(":{}", line) : "", reason);
    // Keys and texts from a file may hold line breaks, which would split the message. The byte is
    // taken as unsigned, because a signed char would make the bytes of non-ASCII letters negative
    // and replace them too.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    std::ranges::replace_if(message, isControl, '?');
    throw std::runtime_error(message);
}

struct TableReader::Source {
    Value self;
    // Built from self, so self must stay declared before it.
    const toml::table& table = self.As<toml::table>("a table");
    std::set<std::string_view> unread;

    static void Lend(const Value& value, const Read& read) {
        Source source{value};
        for (const auto& [key, node] : source.table) source.unread.insert(key.str());
        TableReader reader(source);
        read(reader);
        // FailAt takes the key out of this very set, so the loop relies on it to throw at the
        // first one.
        for (std::string_view key : source.unread) reader.FailAt(key, fmt::format("unknown key '{}'", key));
    }

    Value Take(std::string_view key) {
        const toml::node* node = table.get(key);
        if (!node) self.Fail(fmt::format("'{}' is missing", key));
        unread.erase(key);
        return {self.file, key, *node};
    }
};

void TableReader::ReadFile(const std::filesystem::path& file, const Read& read) {
    // The parsed table is a temporary that lasts until Lend returns, so the callback must not keep
    // its reader for later.
    Source::Lend({file, "", Parse(file)}, read);
}

// Does not count as reading the key: one that is only asked about still fails as unknown.
bool TableReader::Has(std::string_view key) const {
    return _source.table.contains(key);
}

std::vector<std::string> TableReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, node] : _source.table) keys.emplace_back(key.str());
    return keys;
}

int TableReader::Integer(std::string_view key, Limits<int> limits, std::optional<int> fallback) {
    // A fallback stands in only for a missing key, and is not held to the limits.
    return fallback && !Has(key) ? *fallback : _source.Take(key).Integer(limits);
}

float TableReader::Number(std::string_view key, Limits<float> limits, std::optional<float> fallback) {
    return fallback && !Has(key) ? *fallback : _source.Take(key).Number(limits);
}

std::string TableReader::Text(std::string_view key) {
    return _source.Take(key).Text();
}

bool TableReader::Flag(std::string_view key) {
    return Has(key) && *_source.Take(key).As<bool>("true or false");
}

void TableReader::Table(std::string_view key, const Read& read) {
    Source::Lend(_source.Take(key), read);
}

std::vector<int> TableReader::Integers(std::string_view key, Limits<int> limits) {
    std::vector<int> integers;
    for (const Value& entry : _source.Take(key).Entries()) integers.push_back(entry.Integer(limits));
    return integers;
}

std::vector<float> TableReader::Numbers(std::string_view key, Limits<float> limits) {
    std::vector<float> numbers;
    for (const Value& entry : _source.Take(key).Entries()) numbers.push_back(entry.Number(limits));
    return numbers;
}

std::vector<std::string> TableReader::Texts(std::string_view key) {
    std::vector<std::string> texts;
    for (const Value& entry : _source.Take(key).Entries()) texts.push_back(entry.Text());
    return texts;
}

void TableReader::Tables(std::string_view key, const Read& read) {
    // A missing key counts as an empty list, so callers that need an entry must check for it.
    if (!Has(key)) return;
    for (const Value& entry : _source.Take(key).Entries()) Source::Lend(entry, read);
}

void TableReader::Fail(std::string_view reason) const {
    _source.self.Fail(reason);
}

void TableReader::FailAt(std::string_view key, std::string_view reason) const {
    // A missing key has no line, so the message points at the table itself.
    if (!Has(key)) Fail(reason);
    _source.Take(key).Fail(reason);
}

void TableReader::FailAt(std::string_view key, std::size_t entry, std::string_view reason) const {
    // The list is fetched anew, so the index counts entries as they stand in the file, and the key
    // must be there.
    _source.Take(key).Entries().at(entry).Fail(reason);
}

}  // namespace marlowfen
