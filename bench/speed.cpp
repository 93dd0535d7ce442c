// How long the operator waits. The stand-in and the panel are part of every figure.
// The numbers of iterations are fixed, because each attempt to find one would teach the whole program again.

#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "workshop.h"

namespace deravidedoz::bench {
namespace {

using benchmark::kMillisecond;
using benchmark::State;

void StartUp(State& state) {
    for (auto _ : state) Workshop workshop;
}
BENCHMARK(StartUp)->Unit(kMillisecond);

/// From the opening of the form to the text in the program, with a new point taught on the way.
void NewMotionInLines(State& state) {
    Workshop workshop;
    workshop.FillUpTo(state.range());
    for (auto _ : state) {
        workshop.AddMotions(1);
        state.PauseTiming();
        workshop.Do({"delete"});
        state.ResumeTiming();
    }
}
BENCHMARK(NewMotionInLines)->Arg(100)->Arg(30'000)->Iterations(1000)->Unit(kMillisecond);

void ChangedMotionInLines(State& state) {
    Workshop workshop;
    workshop.FillUpTo(state.range());
    for (auto _ : state) workshop.ChangeVelocity();
}
BENCHMARK(ChangedMotionInLines)->Arg(100)->Arg(30'000)->Iterations(1000)->Unit(kMillisecond);

/// The yardstick for the two above: the least that anything costs which looks at each line.
void ScanOfLines(State& state) {
    Workshop workshop;
    workshop.FillUpTo(state.range());
    const auto text = workshop.Text();
    const char* const end = text->data() + text->size();
    for (auto _ : state) {
        for (const char* next = text->data(); next != end; ++next) {
            next = static_cast<const char*>(std::memchr(next, '\n', end - next));
            benchmark::DoNotOptimize(next);
        }
    }
}
BENCHMARK(ScanOfLines)->Arg(30'000)->Iterations(1000)->Unit(kMillisecond);

void ChangedSegmentInBlock(State& state) {
    Workshop workshop;
    workshop.AddSplineBlock(state.range());
    for (auto _ : state) workshop.ChangeVelocity();
}
BENCHMARK(ChangedSegmentInBlock)->Arg(400)->Arg(4000)->Iterations(200)->Unit(kMillisecond);

void TimeBlockChanges(State& state, Workshop& workshop) {
    for (auto _ : state) {
        state.PauseTiming();
        workshop.ChangeVelocity();
        const auto before = workshop.Text();
        state.ResumeTiming();
        workshop.Do({"block 1 end"});
        if (*workshop.Text() == *before) throw Failure("the block change has changed nothing");
    }
}

void BlockChangeOverMotions(State& state) {
    Workshop workshop;
    workshop.AddMotions(state.range());
    TimeBlockChanges(state, workshop);
}
BENCHMARK(BlockChangeOverMotions)->Arg(400)->Arg(4000)->Iterations(5)->Unit(kMillisecond);

void BlockChangeOverSegments(State& state) {
    Workshop workshop;
    workshop.AddSplineBlock(state.range());
    TimeBlockChanges(state, workshop);
}
BENCHMARK(BlockChangeOverSegments)->Arg(400)->Arg(4000)->Iterations(5)->Unit(kMillisecond);

}  // namespace
}  // namespace deravidedoz::bench
