// Speed of the scan engine: continuous scanning of SA 1 to 63 with every board
// plugged in and answering at its own station. Prints "engine: N steps/s".

#include "core/simulator.h"
#include "memwin/dump_cells.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using sertavo::Simulator;

void wireAllBoards(Simulator& sim) {
    sim.clockSeed = [] { return uint64_t{20261214000000}; };
    sim.settings.satSA = {1, 3, 5};
    for (int c = 0; c < sertavo::kCableCount; ++c)
        sim.wiring.setCablePlugged(c, true);
    sim.wiring.setCascadeAttached(0, true);
    sim.wiring.setCascadeAttached(1, true);
    sim.st.board5IOS = 5;
    for (int k = 0; k < sertavo::kBoard5PinCount; ++k)
        sim.wiring.setPinRole(k, sertavo::PinRole::Output);
    sim.clearMemory();
    sim.resetSimState();
    sim.initRegisters();
    sim.st.chipMem[sertavo::addr::kSCR] = 63;
    for (int sa = 1; sa <= 5; ++sa)
        sim.st.chipMem[sertavo::addr::kControl + 2 * sa] = 0x20;
}

void BM_ContinuousScan(benchmark::State& state) {
    Simulator sim;
    wireAllBoards(sim);
    for (auto _ : state)
        sim.doSimulation();
    benchmark::DoNotOptimize(sim.st.chipMem.data());
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ContinuousScan);

// The same with output words changing every cycle, so every board redraws its LEDs.
void BM_ContinuousScanChangingOutputs(benchmark::State& state) {
    Simulator sim;
    wireAllBoards(sim);
    uint16_t value = 0;
    int n = 0;
    for (auto _ : state) {
        if (++n == 63) {
            n = 0;
            ++value;
            for (int sa = 1; sa <= 5; ++sa) {
                sim.st.chipMem[sertavo::addr::kDO + 2 * sa] = static_cast<uint8_t>(value);
                sim.st.chipMem[sertavo::addr::kDO + 2 * sa + 1] = static_cast<uint8_t>(value >> 8);
            }
        }
        sim.doSimulation();
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ContinuousScanChangingOutputs);

// The memory windows' refresh of one RUN tick over the three areas (1408 bytes).
void refreshAll(sertavo::SimState& st, std::array<sertavo::DumpCells, 3>& windows) {
    static sertavo::DumpShadow chipMemPrev{};
    for (auto& w : windows)
        benchmark::DoNotOptimize(w.refreshDump(st, chipMemPrev, 0).size());
}

// The path of almost every tick: nothing changed since the last refresh.
void BM_DumpRefreshUnchanged(benchmark::State& state) {
    sertavo::SimState st;
    std::array<sertavo::DumpCells, 3> windows{sertavo::DumpCells{0}, sertavo::DumpCells{1},
                                              sertavo::DumpCells{2}};
    for (auto _ : state)
        refreshAll(st, windows);
}
BENCHMARK(BM_DumpRefreshUnchanged);

// Every byte of the three areas changed (a memory fill): the worst tick.
void BM_DumpRefreshEveryByteChanged(benchmark::State& state) {
    sertavo::SimState st;
    std::array<sertavo::DumpCells, 3> windows{sertavo::DumpCells{0}, sertavo::DumpCells{1},
                                              sertavo::DumpCells{2}};
    for (auto _ : state) {
        for (int a = 0; a < sertavo::addr::kAreasEnd; ++a)
            st.chipMem[a] ^= 0xFF;
        refreshAll(st, windows);
    }
}
BENCHMARK(BM_DumpRefreshEveryByteChanged);

// Keeps the console report and remembers the rate of the plain scan.
class Reporter : public benchmark::ConsoleReporter {
public:
    double stepsPerSecond = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.benchmark_name() == "BM_ContinuousScan" && run.counters.count("steps/s"))
                stepsPerSecond = run.counters.at("steps/s");
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("engine: %.0f steps/s\n", reporter.stepsPerSecond);
    return 0;
}
