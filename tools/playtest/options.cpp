/*
 * Turns the command line into Options, going through the arguments once from left to right.
 * Whatever does not fit goes through Refuse, which throws with the reason and the usage, so a
 * caller gets either complete options or an exception. Options that are not given keep their
 * defaults, and of a repeated one the last counts.
 */
#include "options.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace marlowfen {
namespace {

constexpr std::string_view kUsage = R"(usage:
  playtest [--seed N]                            every level with every player, a career, and a verdict on the balance
  playtest [--seed N] --random COUNT             random runs across the levels, one for each seed from N up
  playtest [--seed N] --shots DIR [--size WxH]   pictures of a career's best moments)";

constexpr int kLongestSide = 8192;

[[noreturn]] void Refuse(std::string_view reason) {
    throw std::runtime_error(fmt::format("{}\n{}", reason, kUsage));
}

// The whole text must be one number within the bounds, both included: an empty text, "12x" and a
// number too large for the type are all refused. The type follows from `least`, so 0U reads an
// unsigned number, for which "-1" is no number either.
template <class Number>
Number ReadNumber(std::string_view text, Number least, Number most = std::numeric_limits<Number>::max()) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least || number > most) {
        Refuse(fmt::format("'{}' is not a number from {} to {}", text, least, most));
    }
    return number;
}

// Splits at the first x, so a second one ends up in the height and is refused there.
glm::ivec2 ReadSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) Refuse(fmt::format("'{}' is not a size like 540x960", text));
    return {ReadNumber(text.substr(0, cross), 1, kLongestSide), ReadNumber(text.substr(cross + 1), 1, kLongestSide)};
}

}  // namespace

Options ReadOptions(std::span<char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        // Moves `i` on to the value, so the loop does not take it for an option. `name` still
        // holds the option for the message.
        const auto value = [&]() -> std::string_view {
            if (++i == arguments.size()) Refuse(fmt::format("{} needs a value", name));
            return arguments[i];
        };
        if (name == "--seed") {
            options.seed = ReadNumber(value(), 0U);
        } else if (name == "--random") {
            options.randomRuns = ReadNumber(value(), 1U);
        } else if (name == "--shots") {
            options.shotsFolder = value();
        } else if (name == "--size") {
            options.shotSize = ReadSize(value());
        } else {
            Refuse(fmt::format("there is no option '{}'", name));
        }
    }
    // Checked after the loop, so that the order of the two does not matter.
    if (options.randomRuns && options.shotsFolder) Refuse("--random and --shots do not go together");
    return options;
}

}  // namespace marlowfen
