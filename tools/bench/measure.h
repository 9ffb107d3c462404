#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "content/data/read_game_data.h"
#include "platform/folders.h"

namespace marlowfen {

inline const GameData& RealData() {
    static const GameData data = ReadGameData(AssetsFolder());
    return data;
}

/// Of all threads.
template <class Work>
double ProcessorSeconds(const Work& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Times many short things one by one. A mean would hide the slow frames, and those are what a player notices.
class Timings {
public:
    template <class Work>
    void Time(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Add(double milliseconds) { _milliseconds.push_back(milliseconds); }
    std::size_t Count() const { return _milliseconds.size(); }

    double Percentile(std::size_t percent) {
        if (_milliseconds.empty()) throw std::runtime_error("a benchmark never got to what it should time");
        std::ranges::sort(_milliseconds);
        return _milliseconds.at(_milliseconds.size() * percent / 100);
    }
    double Median() { return Percentile(50); }

    void Report(benchmark::State& state) {
        state.counters["median_ms"] = Median();
        state.counters["p99_ms"] = Percentile(99);
    }

private:
    std::vector<double> _milliseconds;
};

/// For a benchmark that plays a whole run and reports through its counters.
inline void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace marlowfen
