/*
 * Turns the save text into entries and back. Reading is a recursive descent over one shrinking
 * view: steps eat from its front and do not rewind on failure, so the first failed step fails the
 * whole parse. Keys, types and values are cut out as raw slices of the text and copied into an
 * entry only once it is complete.
 */
#include "core/save_file/entries.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace marlowfen {
namespace {

constexpr std::string_view kTypeMember = R"("__type")";
constexpr std::string_view kValueMember = R"("value")";
constexpr std::string_view kBlanks = " \t\n\r";
constexpr std::string_view kWordEnds = " \t\n\r,:{}[]\"";
constexpr int kMaxNesting = 64;

/// Each step consumes what it names and tells whether it was there.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    bool File(SaveEntries& entries) {
        const bool whole = Object([&](std::string_view key) { return Entry(key, entries); });
        SkipBlanks();
        return whole && _rest.empty();
    }

private:
    bool Entry(std::string_view key, SaveEntries& entries) {
        std::string_view type;
        std::string_view value;
        // The two members may come in either order, but any other name fails the parse.
        const bool whole = Object([&](std::string_view member) {
            if (member == kTypeMember) return Capture(type, [this] { return String(); });
            return member == kValueMember && Capture(value, [this] { return Value(0); });
        });
        // An empty slice means that the member was absent, as in `"a" : {}`: a captured string has
        // at least its two quotes, and a value at least one character.
        if (!whole || type.empty() || value.empty()) return false;
        PutEntry(entries, {std::string(key), std::string(type), std::string(value)});
        return true;
    }

    bool Value(int depth) {
        // Bounds the recursion, so that a hostile depth of brackets cannot exhaust the stack. The
        // outermost value has depth 0.
        if (depth > kMaxNesting) return false;
        // Takes any arguments because `Object` passes a member's name and `List` passes nothing.
        const auto inner = [this, depth](auto...) { return Value(depth + 1); };
        SkipBlanks();
        if (_rest.starts_with('{')) return Object(inner);
        if (_rest.starts_with('[')) return List('[', ']', inner);
        if (_rest.starts_with('"')) return String();
        // A bare word must have at least one character, so `"value" : ,` fails here.
        return Skip(_rest.find_first_of(kWordEnds)) > 0;
    }

    template <typename Step>
    bool Object(Step memberValue) {
        return List('{', '}', [&] {
            std::string_view name;
            return Capture(name, [this] { return String(); }) && Symbol(':') && memberValue(name);
        });
    }

    template <typename Step>
    bool List(char open, char close, Step item) {
        if (!Symbol(open)) return false;
        if (Symbol(close)) return true;
        do {
            // An item must follow each comma, so a trailing comma as in `[1,]` is refused.
            if (!item()) return false;
        } while (Symbol(','));
        return Symbol(close);
    }

    // A backslash takes the next character with it, so the inner quote of `"a\"b"` does not end
    // the string.
    bool String() {
        if (!Symbol('"')) return false;
        while (!_rest.empty() && _rest.front() != '"') Skip(_rest.front() == '\\' ? 2 : 1);
        return Symbol('"');
    }

    bool Symbol(char symbol) {
        SkipBlanks();
        return _rest.starts_with(symbol) && Skip(1) > 0;
    }

    /// Takes the step, and sets `text` to what it consumed.
    template <typename Step>
    bool Capture(std::string_view& text, Step step) {
        // Blanks go first, so that the slice starts at the token itself.
        SkipBlanks();
        text = _rest;
        const bool found = step();
        // What is still unread is the tail of `text`: with 10 characters before the step and 4
        // after it, the first 6 remain.
        text.remove_suffix(_rest.size());
        return found;
    }

    void SkipBlanks() { Skip(_rest.find_first_not_of(kBlanks)); }

    std::size_t Skip(std::size_t count) {
        // A search that finds nothing gives `npos`, which here means all the rest.
        count = std::min(count, _rest.size());
        _rest.remove_prefix(count);
        return count;
    }

    std::string_view _rest;
};

}  // namespace

void PutEntry(SaveEntries& entries, SaveEntry entry) {
    // Keys are compared as raw text, so a key repeated in the file keeps its first place and takes
    // its last value.
    const auto place = std::ranges::find(entries, entry.key, &SaveEntry::key);
    (place == entries.end() ? entries.emplace_back() : *place) = std::move(entry);
}

std::string FormatEntries(const SaveEntries& entries) {
    std::string text = "{";
    for (const SaveEntry& entry : entries) {
        if (&entry != &entries.front()) text += ',';
        text += fmt::format("\n\t{} : {{\n\t\t{} : {},\n\t\t{} : {}\n\t}}", entry.key, kTypeMember, entry.type,
                            kValueMember, entry.value);
    }
    return text + "\n}";
}

std::optional<SaveEntries> ParseEntries(std::string_view text) {
    SaveEntries entries;
    if (!Reader(text).File(entries)) return std::nullopt;
    return entries;
}

}  // namespace marlowfen
