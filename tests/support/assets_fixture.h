/*
 * Gives each test a temporary folder of small TOML files that the real reader accepts, to be
 * spoilt one edit at a time. The constructor writes the files, `Edit` changes one on disk, and
 * `Read` or `Fault` loads the whole folder afresh. Nothing is cached, so each call sees the files
 * as they are at that moment.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "content/data/read_game_data.h"
#include "support/temp_folder.h"

namespace marlowfen {

/// A small, sound assets folder that uses every key. Tests name its lines by number.
inline const std::map<std::string, std::string> kSoundAssets{
    {"tuning.toml", R"(course = { speed = 8 }
ball.steering_sensitivity = 4.5
ball.tiers = [{ heat = 0, look = "iron" },
              { heat = 50, look = "white_heat" }]
heat_upgrade = { prices = [10, 20, 35], heat_per_level = 30 }
income_upgrade = { prices = [15, 25], multipliers = [1, 1.5, 2] }
pickups = { heat_per_torch = 5, heat_per_bottle = 11 }
wall = { tick_milliseconds = 31, sink_speed = 1.25, depth = 40 }
)"},
    {"segments/a.toml", R"([road]
length = 20
gates = [{ x = -1.2, z = 10, heat = -7, area = { length = 8, seconds_per_step = 0.5 } },
         { x = 1.2, z = 11, heat = 9 }]
scale_gates = [{ x = 0.5, z = 19, scale = 1.5 }]
torches = [{ x = 1, z = 3, count = 3, step_x = -1, step_z = 2 }]
cash = [{ z = 14 }]
[frost]
length = 12
bottles = [{ x = 2, z = 4 }]
[[frost.ice]]
z = 2
health = 20
cash = [{ x = 0.5, z = 2.5 }]
bottles = [{ z = 1.5 }]
)"},
    {"segments/b.toml", R"([pets]
length = 30
[pets.pet_base]
heat = 40
pens = [{ needs = 1, pet_heat = 2 }, { needs = 3, pet_heat = 4 }, { needs = 5, pet_heat = 6 }]
[wall]
length = 8
final_wall = true
)"},
    {"levels.toml", R"([[level]]
name = "Long"
segments = ["road",
            "frost",
            "pets",
            "wall"]
[[level]]
name = "Short"
segments = ["wall"]
)"},
    {"worlds.toml", R"([[world]]
base_color = [0, 0.25, 0.5, 1]
emission_color = [1, 0, 0, 0.5]
gun_pickup_value = 1
rate_of_fire_milliseconds = 2
rate_of_fire_bonus_per_level = 3
bullet_range_milliseconds = 4
bullet_range_bonus_per_level = 5
)"},
};

class Assets : public testing::Test {
protected:
    Assets() { Restore(); }

    // Undoes edits in the middle of a test. It rewrites only the files in `kSoundAssets`; others
    // that a test has added stay.
    void Restore() const {
        for (const auto& [file, text] : kSoundAssets) folder.Write(file, text);
    }

    /// Replaces the first `from` in a file.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = folder.Read(file);
        // If `from` is not found, `replace` gets `npos` and throws `std::out_of_range`, so an edit
        // that no longer fits ends the test instead of passing unnoticed. A `to` with more or
        // fewer line breaks shifts the line numbers after it.
        folder.Write(file, text.replace(text.find(from), from.size(), to));
    }

    GameData Read() const { return ReadGameData(folder.Path()); }

    /// The reader's message without the folder's path; empty if the files are sound.
    std::string Fault() const {
        // Only `std::runtime_error` counts as a fault of the files. Other exceptions pass through
        // to the test.
        try {
            Read();
            return "";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // Joining an empty name adds the trailing separator, so that what remains begins with
            // the file: `tuning.toml:1: `, not `/tuning.toml:1: `.
            const std::string path = folder / "";
            // A message that does not begin with the folder is marked, so it cannot pass for one
            // that names its file.
            return message.starts_with(path) ? message.substr(path.size()) : "names no file: " + message;
        }
    }

    TempFolder folder;
};

}  // namespace marlowfen
