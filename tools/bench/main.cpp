/*
 * Runs the benchmarks, or plays the part of a launched copy. That check must come first, or each
 * copy would start the benchmarks again and launch further copies.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/report.h"
#include "launch_bench.h"

int main(int argc, char** argv) {
    try {
        if (marlowfen::RunAsLaunchedCopy()) return EXIT_SUCCESS;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        marlowfen::Report(error.what());
        return EXIT_FAILURE;
    }
}
