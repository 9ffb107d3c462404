#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/save.h"
#include "support/temp_folder.h"

namespace marlowfen {

/// Heat level 3 and 12.5 in cash, as the game writes them.
inline const std::string kSampleSave =
    "{\n\t\"currentHeatLevel\" : {\n\t\t\"__type\" : \"int\",\n\t\t\"value\" : 3\n\t},"
    "\n\t\"currentCash\" : {\n\t\t\"__type\" : \"float\",\n\t\t\"value\" : 12.5\n\t}\n}";

class SaveFixture : public testing::Test {
protected:
    using Names = std::set<std::string>;

    /// The store as a fresh start of the game would find it.
    Save Open() const { return Save(folder / "Marlowfen"); }

    Names Files() const {
        Names names;
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(file.path().filename());
        }
        return names;
    }

    /// How many lines `action` puts on stderr. They must name the file.
    template <typename Action>
    std::ptrdiff_t ReportsDuring(Action action) const {
        testing::internal::CaptureStderr();
        action();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(said.empty() || said.find(folder / "Marlowfen") != std::string::npos) << said;
        return std::ranges::count(said, '\n');
    }

    TempFolder folder;
};

}  // namespace marlowfen
