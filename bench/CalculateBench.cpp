// Cost of one "Calcola" into an in-memory page: capture, convert, compute, write the report.
#include "MemoryFields.h"
#include "MixCalculation.h"
#include "TextPage.h"

#include <benchmark/benchmark.h>

namespace {

void calculateAction(benchmark::State& state) {
    velimora::MemoryMixFields fields;
    fields.set("6985", 1, 9, 2, 3);
    velimora::TextPage page;
    velimora::MixOptions options; // replace the page each time, as by default
    velimora::MixInputs inputs;
    for (auto _ : state) {
        velimora::calculate(fields, page, options, inputs);
        benchmark::DoNotOptimize(page.lines().data());
    }
}
BENCHMARK(calculateAction);

} // namespace
