// Speed of one load case and of whole runs.
//   cmake --build build --target drovi_bench && build/bench/drovi_bench
// A whole run should cost little more than its load-case iteration: compare
// BM_WholeRun/pipe_400 with BM_LoadCaseFromDeck/pipe_400.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/environment.h"
#include "engine/run_driver.h"
#include "input/readers.h"
#include "model/run.h"
#include "model/unit_conversion.h"
#include "model/unit_labels.h"
#include "pile/discretization.h"
#include "pile/load_case.h"
#include "section/geometry/bar_layouts.h"
#include "section/initialize_ei_vars.h"
#include "section/moment_curvature/moment_curvature.h"
#include "section/section_driver.h"
#include "soil/passes/py_passes.h"

namespace {

using namespace drovi;
namespace fs = std::filesystem;

// The decks of the whole-run benchmarks.
const char* const kDecks[] = {
    DROVI_BENCH_DIR "/pipe_in_soft_clay_400.inp",         // 1 m pipe, soft clay, one load case
    DROVI_EXAMPLES_DIR "/elastic_pile_in_soft_clay.inp",  // bundled example, five load cases
};
const char* const kDeckNames[] = {"pipe_400", "example_5_cases"};

// A 60 ft elastic pipe pile in soft clay under 20 kips of shear.
struct PileInSoftClay {
    FixedEnvironment env{"/tmp", LocalTime{}};
    Run run{env};

    explicit PileInSoftClay(int increments) {
        run.report.open("/dev/null");
        run.plot.open("/dev/null");
        run.log.open("/dev/null");
        auto& m = *run.model;
        m.options.unitSystem = UnitSystem::USCS;
        run.labels = MakeUnitLabels(1);
        m.sectionCount = 1;
        m.sections[1].sectionType = SectionType::Elastic;
        m.sections[1].elastic = {ElasticShape::Circular, 29e6, 24, 24, 0, 0, 0, 0, 36.9, 36.9, 2549.35, 2549.35, 0, 0};
        m.pileLength = 720.0;
        m.dimensionPointCount = 2;
        m.dimensionProfile[1] = {0.0, 24.0, 2549.35, 29e6, 36.9};
        m.dimensionProfile[2] = {720.0, 24.0, 2549.35, 29e6, 36.9};
        m.layerCount = 1;
        m.layers[1] = {SoilModel::SoftClay, 0.0, 800.0, 0.0, 0.0};
        m.profilePointCount = m.strengthPointCount = 2;
        for (int p = 1; p <= 2; ++p) {
            m.unitWeightPoints[p] = {p == 1 ? 0.0 : 800.0, 0.03};
            m.strengthPoints[p].strengthDepth = p == 1 ? 0.0 : 800.0;
            m.strengthPoints[p].cohesion = 800.0 / 144.0;
            m.strengthPoints[p].e50 = 0.01;
        }
        m.options.analysisType = AnalysisType::NonlinearEI;
        m.options.maxIterations = 500;
        m.options.convergenceTolerance = 1e-5;
        m.options.maxDeflection = 50.0;
        m.options.pileIncrements = increments;
        m.axialThrustCount = 1;
        m.loadCount = 1;
        m.loads[1] = {PileHeadType::ShearAndMoment, 20000.0, 0.0, 0.0, false};
        DiscretizePile(m, run.nodes);
        Analyze_Pile_Section(run, 1);
    }
};

void BM_LoadCaseSoftClay(benchmark::State& state) {
    PileInSoftClay pile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RunLoadCase(pile.run, 1);
        if (pile.run.failed()) state.SkipWithError("the load case failed");
        benchmark::DoNotOptimize(pile.run.nodes.y[1]);
    }
    state.counters["iterations"] = pile.run.loadCase.iteration;
}
BENCHMARK(BM_LoadCaseSoftClay)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// A 36 in drilled shaft, f'c 4 ksi, 12 bars of 1.0 in^2 on a circle at 3 in
// cover, at thrusts 0, 800 and 1600 kips: 100 slices, up to 150 points each.
struct DrilledShaftSection {
    FixedEnvironment env{"/tmp", LocalTime{}};
    Run run{env};

    DrilledShaftSection() {
        run.report.open("/dev/null");
        run.plot.open("/dev/null");
        run.log.open("/dev/null");
        auto& m = *run.model;
        m.options.unitSystem = UnitSystem::USCS;
        m.options.analysisType = AnalysisType::NonlinearEI;
        run.labels = MakeUnitLabels(1);
        m.sectionCount = 1;
        PileSection& s = m.sections[1];
        s.sectionType = SectionType::DrilledShaft;
        s.length = 480.0;
        s.diameter = 36.0;
        s.concrete.compressiveStrength = 4000.0;
        s.rebar.yieldStress = 60000.0;
        s.rebar.elasticModulus = 29e6;
        s.rebar.inCircle = true;
        s.rebar.cover = 3.0;
        s.rebar.barsPerBundle = 1;
        s.barCount = 12;
        LayoutCircle(s, 36.0, 3.0, 1.128, 12, 1);
        for (int k = 1; k <= 12; ++k) {
            s.barDiameter[k] = 1.128;
            s.barArea[k] = 1.0;
        }
        m.axialThrustCount = 3;
        m.axialThrustValues[1] = 0.0;
        m.axialThrustValues[2] = 800.0;
        m.axialThrustValues[3] = 1600.0;
    }
};

// The whole section analysis: set-up, report, tables and plot records.
void BM_SectionAnalysisDrilledShaft(benchmark::State& state) {
    DrilledShaftSection shaft;
    for (auto _ : state) {
        Analyze_Pile_Section(shaft.run, 1);
        if (shaft.run.failed()) state.SkipWithError("the section analysis failed");
        benchmark::DoNotOptimize(shaft.run.mcTable->at(1, 3).momentCapacity);
    }
    state.counters["points"] = shaft.run.mcTable->at(1, 1).pointCount + shaft.run.mcTable->at(1, 2).pointCount +
                               shaft.run.mcTable->at(1, 3).pointCount;
}
BENCHMARK(BM_SectionAnalysisDrilledShaft)->Unit(benchmark::kMillisecond);

// The three moment-curvature curves alone.
void BM_MomentCurvatureDrilledShaft(benchmark::State& state) {
    DrilledShaftSection shaft;
    auto st = std::make_unique<SectionState>();
    Initialize_EI_Vars(shaft.run, 1, *st);
    auto curve = std::make_unique<MomentCurvatureCurve>();
    auto work = std::make_unique<PlaneEvaluation>();
    for (auto _ : state) {
        for (int t = 1; t <= 3; ++t)
            if (!Compute_Moment_Curvature(*st, shaft.run.model->axialThrustValues[t], *curve, *work))
                state.SkipWithError("no neutral axis");
        benchmark::DoNotOptimize(curve->Mn);
    }
}
BENCHMARK(BM_MomentCurvatureDrilledShaft)->Unit(benchmark::kMillisecond);

// A deck read by the reader of the current format and prepared as a run
// prepares it, up to its first load case; its outputs are discarded.
struct PreparedDeck {
    FixedEnvironment env{"/tmp", LocalTime{}};
    Run run{env};
    bool ok = false;

    explicit PreparedDeck(const char* deck) {
        run.report.open("/dev/null");
        run.plot.open("/dev/null");
        run.log.open("/dev/null");
        if (run.input.load(deck) != InputFile::LoadResult::Ok) return;
        ReadInput(run);
        auto& m = *run.model;
        run.labels = MakeUnitLabels(static_cast<int>(m.options.unitSystem));
        run.unitsSI = m.options.unitSystem == UnitSystem::SI;
        if (m.options.unitSystem == UnitSystem::USCS)
            ConvertUscsUnits(m);
        else
            ConvertSiUnits(m, false);
        DiscretizePile(m, run.nodes);
        for (int s = 1; s <= m.sectionCount; ++s) Analyze_Pile_Section(run, s);
        ok = !run.failed();
    }
};

// The first load case of a deck alone.
void BM_LoadCaseFromDeck(benchmark::State& state) {
    PreparedDeck deck(kDecks[state.range(0)]);
    if (!deck.ok) return state.SkipWithError("the deck failed");
    for (auto _ : state) {
        RunLoadCase(deck.run, 1);
        if (deck.run.failed()) state.SkipWithError("the load case failed");
        benchmark::DoNotOptimize(deck.run.nodes.y[1]);
    }
    state.counters["iterations"] = deck.run.loadCase.iteration;
    state.SetLabel(kDeckNames[state.range(0)]);
}
BENCHMARK(BM_LoadCaseFromDeck)->Arg(0)->Unit(benchmark::kMicrosecond);

// One p-y pass over the converged nodes of the deck's first load case, as
// a pass of the iteration makes it: from the look-ups and curves the first
// pass kept (argument 0), or computing them afresh at every node, as nodes
// that keep nothing do (argument 1).
void BM_PyPassFromDeck(benchmark::State& state) {
    PreparedDeck deck(kDecks[0]);
    if (!deck.ok) return state.SkipWithError("the deck failed");
    RunLoadCase(deck.run, 1);
    const bool fresh = state.range(0) != 0;
    if (fresh) deck.run.nodes.generation = 0;
    for (auto _ : state) {
        RunPyAnalysisPass(deck.run);
        if (deck.run.failed()) state.SkipWithError("the pass failed");
        benchmark::DoNotOptimize(deck.run.nodes.Es[2]);
    }
    state.SetLabel(std::string(kDeckNames[0]) + (fresh ? ", nothing kept" : ", kept look-ups and curves"));
}
BENCHMARK(BM_PyPassFromDeck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// NAMES.DAT to status line: report, plot file and run-message file written.
// Argument 1 picks the deck; argument 2 = 1 removes the outputs between
// runs (untimed), as when every run of a study has a folder of its own:
// truncating the previous run's files costs the file system more than
// creating new ones.
void BM_WholeRun(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("drovi-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(kDecks[state.range(0)], dir / "pile.inp", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "NAMES.DAT") << "pile.inp\npile.out\npile.plt\npile.msg\nbench\nbench\n";
    const FixedEnvironment env(dir.string(), LocalTime{});
    const bool fresh = state.range(1) != 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            for (const char* name : {"pile.out", "pile.plt", "pile.msg"}) fs::remove(dir / name);
            state.ResumeTiming();
        }
        const int status = RunAnalysis(env);
        if (status > 0) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(status);
    }
    state.SetLabel(std::string(kDeckNames[state.range(0)]) + (fresh ? ", new files" : ", files rewritten"));
    fs::remove_all(dir);
}
BENCHMARK(BM_WholeRun)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The cost of a whole run over that of its load case, the two timed in
// turn so that a shared machine's drift falls on both alike: counters
// "cpu_ratio" (this thread's processor time, the kernel's work for the files
// included) and "wall_ratio". Outputs are written to new files.
void BM_WholeRunOverLoadCase(benchmark::State& state) {
    const char* deckPath = kDecks[state.range(0)];
    PreparedDeck deck(deckPath);
    if (!deck.ok) return state.SkipWithError("the deck failed");
    const fs::path dir = fs::temp_directory_path() / ("drovi-ratio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(deckPath, dir / "pile.inp", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "NAMES.DAT") << "pile.inp\npile.out\npile.plt\npile.msg\nbench\nbench\n";
    const FixedEnvironment env(dir.string(), LocalTime{});
    double wholeCpu = 0.0, wholeWall = 0.0, caseCpu = 0.0, caseWall = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (const char* name : {"pile.out", "pile.plt", "pile.msg"}) fs::remove(dir / name);
        double c0 = threadSeconds();
        auto w0 = Clock::now();
        const int status = RunAnalysis(env);
        wholeCpu += threadSeconds() - c0;
        wholeWall += std::chrono::duration<double>(Clock::now() - w0).count();
        if (status > 0) state.SkipWithError("the run failed");
        c0 = threadSeconds();
        w0 = Clock::now();
        RunLoadCase(deck.run, 1);
        caseCpu += threadSeconds() - c0;
        caseWall += std::chrono::duration<double>(Clock::now() - w0).count();
    }
    state.counters["cpu_ratio"] = wholeCpu / caseCpu;
    state.counters["wall_ratio"] = wholeWall / caseWall;
    state.counters["whole_cpu_us"] = 1e6 * wholeCpu / static_cast<double>(state.iterations());
    state.counters["case_cpu_us"] = 1e6 * caseCpu / static_cast<double>(state.iterations());
    state.SetLabel(kDeckNames[state.range(0)]);
    fs::remove_all(dir);
}
BENCHMARK(BM_WholeRunOverLoadCase)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
