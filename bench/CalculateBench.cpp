// Cost of one "Calcola" without the page: capture, convert, compute, form the report lines.
#include "MixCalculation.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void calculateAction(benchmark::State& state) {
    for (auto _ : state) {
        const velimora::MixInputs inputs =
            velimora::capturedInputs(*velimora::capturedQuantity("6985"), {1, 9, 2, 3});
        const std::vector<velimora::ReportLine> lines = velimora::calculationReport(inputs, "6985");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(calculateAction);

} // namespace
