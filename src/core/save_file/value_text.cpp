/*
 * Converts values to and from their text in the save file. Numbers go through locale-independent
 * calls and must use up the whole text. Strings are escaped and unescaped through one pair of
 * parallel tables, so a new escape needs an entry at the same position in both.
 */
#include "core/save_file/value_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/number_text.h"

namespace marlowfen {
namespace {

constexpr std::string_view kNoString = "null";

// Each of these characters is written as a backslash and the letter in the same place below.
constexpr std::string_view kEscaped = "\"/\\\b\t\n\f\r";
constexpr std::string_view kEscapeLetters = "\"/\\btnfr";

bool StartsWithCurlyQuote(std::string_view text) {
    return text.starts_with("\u201C") || text.starts_with("\u201D");
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    // `from_chars` accepts no plus sign, so one is dropped. "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early refuses "12x", and the last test refuses "inf" and "nan", which `from_chars`
    // reads as floats.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ValueText<int>::Format(int value) {
    return std::to_string(value);
}

std::optional<int> ValueText<int>::Parse(std::string_view text) {
    return ParseNumber<int>(text);
}

std::string ValueText<float>::Format(float value) {
    const std::string brief = GeneralText(value);
    // Nine digits tell any two floats apart, seven do not: 16777216 shortens to "1.677722E+07",
    // which reads back as 16777220, so it is written in full.
    return Parse(brief) == value ? brief : fmt::format("{:.9G}", value);
}

std::optional<float> ValueText<float>::Parse(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string ValueText<OptionalString>::Format(const OptionalString& value) {
    return value ? Quoted(*value) : std::string(kNoString);
}

std::optional<OptionalString> ValueText<OptionalString>::Parse(std::string_view text) {
    // A successful result that holds no string, unlike the `nullopt` of a failed parse.
    if (text == kNoString) return std::make_optional<OptionalString>();
    // The length is tested because a lone quote would pass as both first and last character.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;

    std::string value;
    for (text = text.substr(1, text.size() - 2); !text.empty(); text.remove_prefix(1)) {
        if (text.front() != '\\') {
            value += text.front();
            continue;
        }
        text.remove_prefix(1);
        // After a final backslash the slice is empty and matches nothing, so the text is refused.
        if (const auto escape = kEscapeLetters.find_first_of(text.substr(0, 1)); escape != std::string_view::npos) {
            value += kEscaped[escape];
        } else if (StartsWithCurlyQuote(text)) {
            // Only the first byte of the curly quote is added here; the loop copies the others as
            // plain characters.
            value += text.front();
        } else {
            return std::nullopt;
        }
    }
    return value;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (; !text.empty(); text.remove_prefix(1)) {
        const auto escape = kEscaped.find(text.front());
        const bool isEscaped = escape != std::string_view::npos;
        if (isEscaped || StartsWithCurlyQuote(text)) quoted += '\\';
        quoted += isEscaped ? kEscapeLetters[escape] : text.front();
    }
    return quoted + '"';
}

}  // namespace marlowfen
