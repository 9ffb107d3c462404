#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marlowfen {

using OptionalString = std::optional<std::string>;

/// How a type is written in the save file, in any locale. `Parse` gives back exactly what `Format` was given, and
/// nothing for a text that is not wholly a value of the type.
template <typename T>
struct ValueText;

template <>
struct ValueText<int> {
    static constexpr std::string_view kTag = "int";
    static std::string Format(int value);
    static std::optional<int> Parse(std::string_view text);
};

/// Seven digits where they suffice, else nine. Either zero is written "0", and only finite numbers parse.
template <>
struct ValueText<float> {
    static constexpr std::string_view kTag = "float";
    static std::string Format(float value);
    static std::optional<float> Parse(std::string_view text);
};

/// A quoted string, or `null` for none.
template <>
struct ValueText<OptionalString> {
    static constexpr std::string_view kTag = "string";
    static std::string Format(const OptionalString& value);
    static std::optional<OptionalString> Parse(std::string_view text);
};

/// The types that can be saved: `int`, `float` and `OptionalString`.
template <typename T>
concept Storable = requires {
    ValueText<T>::kTag;
};

/// The text between double quotes, with the save file's escapes.
std::string Quoted(std::string_view text);

}  // namespace marlowfen
