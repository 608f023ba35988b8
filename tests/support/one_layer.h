// A pile in one soil layer for the tests of a p-y criterion: the routine
// run over the layer's nodes in an analysis pass, or printing its curve at
// a depth, with the secant moduli and the printed points read back.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "soil/py_framework.h"
#include "support/test_run.h"

namespace drovi::testing {

using Routine = void (*)(Run&, const PyLayerCall&);

class OneLayer {
public:
    // A pile of length L and width b in n increments, in a layer of `model`
    // from top to bottom (the ground surface) with the two strength points.
    OneLayer(UnitSystem units, SoilModel model, double L, double b, int n, double top, double bottom,
             StrengthPoint atTop, StrengthPoint atBottom, double gammaTop, double gammaBottom)
        : t(units) {
        t.pile(L, b);
        t.layer(model, top, bottom, atTop, atBottom, gammaTop, gammaBottom);
        t.discretize(n);
    }

    AnalysisModel& model() { return t.model(); }

    // Constant multipliers along the whole pile.
    void multipliers(double pm, double ym) {
        auto& m = model();
        m.pyModifierCount = 2;
        m.pyModifiers[1] = {-1e6, pm, ym};
        m.pyModifiers[2] = {1e6, pm, ym};
    }

    // Every node deflected by y; the routine over the layer's nodes, or
    // over the nodes first to last.
    void analyse(Routine routine, double y, int first = 0, int last = 0) {
        for (int i = -1; i <= t.run.nodes.count + 1; ++i) t.run.nodes.y[i] = y;
        const auto& layers = t.run.nodes.layers;
        if (first == 0) first = layers.i_TopNodeInLayer[1];
        if (last == 0) last = layers.i_BottomNodeInLayer[1];
        routine(t.run, PyLayerCall{1, first, last, PyPass::Analysis});
    }

    // The node at vertical depth x below the pile head.
    int node(double x) const { return static_cast<int>(std::lround(x / t.run.nodes.h)) + 1; }
    double Es(double x) const { return t.run.nodes.Es[node(x)]; }

    // The curve printed at depth d: the report, and the plot's (y, p) points.
    std::string printAt(Routine routine, double d) {
        model().pyOutputDepthCount = 1;
        model().pyOutputDepths[1] = d;
        routine(t.run, PyLayerCall{1, 1, 1, PyPass::CurveReport});
        return t.report();
    }
    std::vector<std::pair<double, double>> plotted() {
        std::vector<std::pair<double, double>> points;
        std::istringstream in(t.plot());
        for (std::string line; std::getline(in, line);)
            if (line.find("Line 8(") != std::string::npos)
                points.emplace_back(std::strtod(line.substr(0, 15).c_str(), nullptr),
                                    std::strtod(line.substr(15, 15).c_str(), nullptr));
        return points;
    }

    TestRun t;
};

// Relative difference, with an absolute floor for values near zero.
inline bool Near(double a, double b, double rel, double floor = 1e-12) {
    return std::fabs(a - b) <= rel * std::fabs(b) + floor;
}

}  // namespace drovi::testing
