#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "balance.h"
#include "content/data/read_game_data.h"
#include "engine/report.h"
#include "options.h"
#include "platform/folders.h"
#include "shots.h"

using namespace marlowfen;

namespace {

// A record run writes the save in every frame, which takes far longer on a disk than the frame itself.
void KeepSavesInMemory() {
    constexpr const char* kMemoryFolder = "/dev/shm";
    if (access(kMemoryFolder, W_OK) == 0) setenv("TMPDIR", kMemoryFolder, 0);
}

bool IsBalanced(const GameData& data, std::uint32_t seed) {
    const std::vector<LevelResults> table = PlayTable(data, seed);
    const std::vector<std::string> misses = JudgeBalance(data, table, PlayCareer(data, seed));
    for (const std::string& miss : misses) Report(miss);
    return misses.empty();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Results show as they come, and in order with any complaint, also through a pipe.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        KeepSavesInMemory();
        const Options options = ReadOptions({argv + 1, argv + argc});
        const GameData data = ReadGameData(AssetsFolder());
        if (options.shotsFolder) {
            TakeShots(data, options.seed, *options.shotsFolder, options.shotSize);
        } else if (options.randomRuns) {
            PlayRandomRuns(data, options.seed, *options.randomRuns);
        } else if (!IsBalanced(data, options.seed)) {
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Report(error.what());
        return EXIT_FAILURE;
    }
}
