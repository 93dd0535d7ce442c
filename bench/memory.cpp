// The peak of the whole process's resident memory, as Linux counts it.

#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "workshop.h"

namespace deravidedoz::bench {
namespace {

using benchmark::State;

/// Leaves out what the earlier benchmarks have used.
void ResetPeak() {
    constexpr char kResetPeak = '5';
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

double PeakMegabytes() {
    constexpr double kKilobytesInMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / kKilobytesInMegabyte;
}

void MemoryAtLines(State& state) {
    ResetPeak();
    Workshop workshop;
    for (auto _ : state) {
        workshop.FillUpTo(state.range());
        workshop.ChangeVelocity();
        workshop.Do({"block 1 end"});
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(MemoryAtLines)->Arg(30'000)->Iterations(1)->Unit(benchmark::kSecond);

void MemoryOverEdits(State& state) {
    ResetPeak();
    Workshop workshop;
    workshop.FillUpTo(100);
    // The stand-in's log has to fill up first.
    for (auto edits = standin::Screen::kKept; edits > 0; --edits) workshop.ChangeVelocity();
    state.counters["peak_before_MB"] = PeakMegabytes();
    for (auto _ : state) workshop.ChangeVelocity();
    state.counters["peak_after_MB"] = PeakMegabytes();
}
BENCHMARK(MemoryOverEdits)->Iterations(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deravidedoz::bench
