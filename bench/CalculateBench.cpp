// Cost of one "Calcola" into an in-memory page: capture, convert, compute, write the report.
#include "MixCalculation.h"
#include "TextPage.h"

#include "../tests/model/FakeFields.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateAction(benchmark::State& state) {
    velimora::testing::FakeMixFields fields;
    fields.Set("6985", 1, 9, 2, 3);
    velimora::TextPage page;
    velimora::TMixOptions options; // replace the page each time, as by default
    velimora::TMixInputs inputs;
    for (auto _ : state) {
        velimora::Calculate(fields, page, options, inputs);
        benchmark::DoNotOptimize(page.Lines().data());
    }
}
BENCHMARK(BM_CalculateAction);

} // namespace
