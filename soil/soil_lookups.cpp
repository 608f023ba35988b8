#include "soil/soil_lookups.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/messages.h"
#include "model/run.h"
#include "model/soil_profile_layers.h"

namespace drovi {
namespace {

constexpr double kDepthTolerance = 1e-6;

int strengthCount(const AnalysisModel& m) { return std::min(m.strengthPointCount, kMaxProfilePoints); }
int unitWeightCount(const AnalysisModel& m) { return std::min(m.profilePointCount, kMaxProfilePoints); }

void inputError5(Run& run, double x) {
    const auto& m = *run.model;
    const int n = strengthCount(m);
    const double last = n >= 1 ? m.strengthPoints[n].strengthDepth : 0.0;
    WriteMessage(
        run, MessageTo::ReportThenLog,
        {"**** Input Data Error No. 5 ****", "", "An error was detected that is related to an incompatibility",
         "between the input data defining pile embedment depth and soil ", "shear strength values versus depth.", "",
         "Problem:  The value for a pile station depth is " + edit::ES(x, 12, 4),
         "This depth is below the deepest extent of the input curve for",
         "soil shear strength versus depth at " + edit::F(last, 10, 3), "",
         "Solution:  Please revise the input data by either extending ",
         "the maximum depth for soil shear strength or shorten the ",
         "pile to be wholly within the defined soil layers.", ""});
    run.terminate(ErrorCode::Input(5));
}

const char* boolText(bool b) { return b ? "T" : "F"; }

// Free-format numbers of the diagnostics.
std::string freeFormat(double v) {
    std::string s(1, ' ');
    s += edit::ES(v, 24, 16);
    return s;
}

}  // namespace

InterfaceClass ClassifyForInterface(SoilModel model, double strength) {
    using C = InterfaceClass;
    switch (model) {
        case SoilModel::SoftClay:
        case SoilModel::StiffClayWithFreeWater:
        case SoilModel::StiffClayWithoutFreeWater:
        case SoilModel::StiffClayWithoutFreeWaterK:
            return C::Cohesive;
        case SoilModel::Sand:
        case SoilModel::ApiSand:
        case SoilModel::LiquefiedSand:
            return C::Cohesionless;
        case SoilModel::WeakRock:
        case SoilModel::VuggyLimestone:
            return C::Rock;
        case SoilModel::CementedSilt:
            return strength > 0.0 ? C::Cohesive : C::Cohesionless;
        case SoilModel::UserPy:
            return C::UserInput;
        case SoilModel::ElasticSubgrade:
            return C::Elastic;
        case SoilModel::Piedmont:
        case SoilModel::Loess:
        case SoilModel::FrozenSoil:
        case SoilModel::MassiveRock:
            return C::None;
    }
    return C::None;
}

bool AtInteriorStrengthPoint(const AnalysisModel& m, double x) {
    const int n = strengthCount(m);
    for (int j = 2; j <= n - 1; ++j)
        if (std::fabs(x - m.strengthPoints[j].strengthDepth) <= kDepthTolerance) return true;
    return false;
}

namespace {

// The two layers around an interface at x: the first j with the bottom of
// j and the top of j + 1 at x, or 0 when there is none (`tried` is then
// the last j tried).
int interfaceAbove(const AnalysisModel& m, double x, int& tried) {
    int j = 1;
    for (; j + 1 <= m.layerCount; ++j)
        if (std::fabs(x - m.layers[j].bottomDepth) < kDepthTolerance &&
            std::fabs(x - m.layers[j + 1].topDepth) < kDepthTolerance)
            return j;
    tried = j - 1;
    return 0;
}

// The interface rule: the strength at x on the interface of layers j and
// j + 1 from the strength N at the bottom of j and U at the top of j + 1,
// averaged in terms of qu = 2c between clay and rock. False for a pairing
// the rule does not cover.
//
// A node on the boundary belongs to the lower layer. Beside a model whose
// strength has no part in its neighbour's (class none: Piedmont, loess,
// massive rock, frozen soil), and where a cemented silt that starts without
// cohesion lies below a layer the rule cannot pair it with, the node takes
// the value of its own layer, U, and the run goes on.
bool interfaceStrength(InterfaceClass upper, InterfaceClass lower, double N, double U, double& c,
                       bool lowerSiltWithoutCohesion) {
    using C = InterfaceClass;
    if (upper == C::None || lower == C::None) return c = U, true;
    const bool lowerSoil = lower == C::Cohesive || lower == C::Rock;
    switch (upper) {
        case C::Cohesive:
            if (lower == C::Cohesive) return c = (N + U) * 0.5, true;
            if (lower == C::Rock) return c = (2.0 * N + U) * 0.5, true;
            return c = N, true;
        case C::Rock:
            if (lower == C::Cohesive) return c = (2.0 * U + N) * 0.5, true;
            if (lower == C::Rock) return c = (N + U) * 0.5, true;
            return c = N, true;
        case C::Cohesionless:
        case C::UserInput:
        case C::Elastic:
            if (lowerSoil || lowerSiltWithoutCohesion) return c = U, true;
            return false;
        case C::None:
            return false;
    }
    return false;
}

// The diagnostic of a depth on an interior strength point that no layer
// interface matches: status 999.
void interfaceNotFound(Run& run, double x, int tried) {
    const auto& m = *run.model;
    const double below = tried + 2 <= kMaxLayerSlots ? m.layers[tried + 2].topDepth : 0.0;
    for (const std::string& l :
         {std::string(), std::string(), std::string("Internal error in function C (undrained shear strength)"),
          std::string("The layer interface cannot be located"), std::string("Please contact Maricol for support"),
          std::string(), "Elevation             = " + freeFormat(x), std::string("b_AtInterface         =  T"),
          std::string("b_InMiddle            =  F"),
          std::string("b_AtTip               =  ") + boolText(x == m.pileLength),
          std::string("b_AtNode              =  T"), "Layer index above     = " + edit::I(tried + 1, 12),
          "Layer index below     = " + edit::I(tried + 2, 12),
          "DABS(X-XLayerBottom(KTOP))    = " + freeFormat(std::fabs(x - m.layers[tried + 1].bottomDepth)),
          "DABS(X-XLayerTop(KBOT))    = " + freeFormat(std::fabs(x - below))})
        run.report.line(l);
    run.terminate(ErrorCode::LookupFailure());
}

// Runtime error 30: a pairing of models that the interface rule does not
// cover; k is the index of the strength point below x.
void unsupportedInterface(Run& run, double x, int k, InterfaceClass upper, InterfaceClass lower) {
    const auto& m = *run.model;
    auto code = [&m](int layer) { return edit::I(static_cast<int>(m.layers[layer].model), 12); };
    const std::string support = "Error in fn_c, please report by email to support@drovi.example ";
    for (const std::string& l :
         {std::string(), std::string(), std::string(" ***** Runtime Error No. 30 *****"), std::string(), support,
          std::string(), " X value for f(c) = " + freeFormat(x),
          std::string(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)"),
          " Soil type above        = " + edit::I(static_cast<int>(upper), 12),
          " Soil type below        = " + edit::I(static_cast<int>(lower), 12),
          std::string(" cohesionless           =            2"), std::string(" cohesive               =            1"),
          " JBOT index             = " + edit::I(k, 12) + " = index number of strength value below depth in question",
          std::string(" At tip condition       = ") + boolText(x == m.pileLength) + ", T = true, F = false",
          " KSOIL(JBOT/2)          = " + code(std::max(k / 2, 1)),
          " KSOIL(JBOT/2+1)        = " + code(std::min(k / 2 + 1, kMaxLayerSlots))})
        run.report.line(l);
    run.terminate(ErrorCode::Runtime(30));
}

void zeroThicknessError(Run& run, double x) {
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"**** Input Data Error No. 60 ****", "",
                  "An error was found in the strength of soil input data when interpolating ",
                  "to obtain values of cohesion or uniaxial compressive strength.", "",
                  "Problem:  The depth increment between the upper and lower soil depths in a ",
                  "layer is zero.  The depth of computation is " + edit::F(x, 10, 3), "",
                  "Solution:  Examine the program output file to find the depth in question",
                  "and correct the soil layer depth values. ", ""});
    run.terminate(ErrorCode::Input(60));
}

// The strength at x on the interior strength point k (a layer interface).
// The free strength lists of the older formats may also step inside a
// layer: the layer's model then stands on both sides of the step.
double strengthOnInterface(Run& run, double x, int k) {
    const auto& m = *run.model;
    int tried = 0;
    int j = interfaceAbove(m, x, tried);
    int below = j + 1;
    // A step of a free strength list inside a layer: the layer holding x
    // (a boundary within the look-ups' tolerance counts as reached).
    if (j == 0 && m.olderFormat) j = below = std::max(LayerHolding(m, x - kDepthTolerance, true), 1);
    if (j == 0) {
        interfaceNotFound(run, x, tried);
        return 0.0;
    }
    const double N = m.strengthPoints[k].cohesion;      // bottom of the upper layer
    const double U = m.strengthPoints[k + 1].cohesion;  // top of the lower layer
    if (x == m.pileLength) return N;
    const InterfaceClass upper = ClassifyForInterface(m.layers[j].model, N);
    const InterfaceClass lower = ClassifyForInterface(m.layers[below].model, U);
    const bool lowerSiltWithoutCohesion = m.layers[below].model == SoilModel::CementedSilt && U <= 0.0;
    double c = 0.0;
    if (interfaceStrength(upper, lower, N, U, c, lowerSiltWithoutCohesion)) return c;
    unsupportedInterface(run, x, k, upper, lower);
    return 0.0;
}

}  // namespace

double fn_c(Run& run, double x) {
    const auto& m = *run.model;
    const auto& pts = m.strengthPoints;
    const int n = strengthCount(m);
    int k = 0;
    for (int i = 2; i <= n; ++i) {
        if (x <= pts[i].strengthDepth + kDepthTolerance) {
            k = i;
            break;
        }
    }
    if (n < 2 || k == 0) {
        inputError5(run, x);
        return 0.0;
    }
    if (std::fabs(x - pts[n].strengthDepth) <= kDepthTolerance) return pts[n].cohesion;
    // In the current format every interior point is one of the two points of
    // a layer interface; a free list of an older format may pass a depth
    // with one point, where the strength runs on without a step.
    // (At an interior point k is below n.)
    if (AtInteriorStrengthPoint(m, x) &&
        (!m.olderFormat || std::fabs(pts[k + 1].strengthDepth - pts[k].strengthDepth) <= kDepthTolerance))
        return strengthOnInterface(run, x, k);
    const double x0 = pts[k - 1].strengthDepth;
    const double x1 = pts[k].strengthDepth;
    if (x1 - x0 <= 0.0) {
        zeroThicknessError(run, x);
        return 0.0;
    }
    return pts[k - 1].cohesion + (x - x0) * (pts[k].cohesion - pts[k - 1].cohesion) / (x1 - x0);
}

bool ProfileValueAt(const AnalysisModel& m, double x, double StrengthPoint::*column, bool tipRule, double& value) {
    const auto& pts = m.strengthPoints;
    const int n = strengthCount(m);
    int k = 0;
    for (int i = 2; i <= n; ++i) {
        if (x <= pts[i].strengthDepth) {
            k = i;
            break;
        }
    }
    if (k == 0) return false;
    const double xk = pts[k].strengthDepth;
    if (x == pts[n].strengthDepth) {
        value = pts[k].*column;
    } else if (x != xk) {
        const double x0 = pts[k - 1].strengthDepth;
        value = pts[k - 1].*column + (x - x0) * (pts[k].*column - pts[k - 1].*column) / (xk - x0);
    } else if (xk != pts[k + 1].strengthDepth) {
        value = pts[k].*column;
    } else {
        // On a layer interface.
        const double e1 = pts[k].*column;
        const double e2 = pts[k + 1].*column;
        constexpr double kAbsent = 1e-20;
        if ((tipRule && x == m.pileLength) || e2 < kAbsent)
            value = e1;
        else if (e1 < kAbsent)
            value = e2;
        else
            value = (e1 + e2) * 0.5;
    }
    return true;
}

double e50AtDepth(const Run& run, double x) {
    double v = 0.0;
    return ProfileValueAt(*run.model, x, &StrengthPoint::e50, true, v) ? v : 0.0;
}

double frictionAngleAtDepth(Run& run, double x) {
    double v = 0.0;
    if (ProfileValueAt(*run.model, x, &StrengthPoint::frictionAngle, true, v)) return v;
    WriteMessage(run, MessageTo::ReportThenLog,
                 {"**** Input Data Error No. 4 ****", "", "An error was detected that is related to an incompatibility",
                  "between the input data defining the embedment of the pile and",
                  "the maximum depth of the soil shear strength data.", "",
                  "Problem:  The value for a pile station depth is " + edit::ES(x, 12, 4),
                  "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                  "", "Solution:  Please revise the input data by either extending ",
                  "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""});
    run.terminate(ErrorCode::Input(4));
    return 0.0;
}

namespace {

// Trapezoidal average of a piecewise-linear list from its first point to x,
// over the depth zx below the ground surface.
double listAverage(double x, double zx, int n, const auto& depthOf, const auto& valueOf) {
    double total = 0.0;
    for (int k = 2; k <= n; ++k) {
        const double x0 = depthOf(k - 1);
        const double x1 = depthOf(k);
        if (x1 <= x) {
            total += (valueOf(k - 1) + valueOf(k)) * 0.5 * (x1 - x0);
            continue;
        }
        if (x1 - x0 >= 1e-6)
            total += (2.0 * valueOf(k - 1) + (valueOf(k) - valueOf(k - 1)) * (x - x0) / (x1 - x0)) * 0.5 * (x - x0);
        break;
    }
    return total / zx;
}

}  // namespace

double averageStrength(Run& run, double x) {
    const auto& m = *run.model;
    const double zx = x - m.groundSurfaceDepth;
    if (zx < 0.0) return 0.0;
    if (zx < 1e-6) return fn_c(run, x);
    const int n = strengthCount(m);
    if (n < 1 || x > m.strengthPoints[n].strengthDepth) {
        WriteMessage(
            run, MessageTo::LogThenReport,
            {"**** Input Data Error No. 3 ****", "", "An error was detected that is related to an incompatibility",
             "between the input data defining the embedment of the pile and",
             "the maximum depth of the soil shear strength data.", "",
             "The value for a pile station depth is " + edit::ES(x, 12, 4),
             "This depth is below the deepest extent of the input data for", "soil shear strength versus depth.", "",
             "Solution:", "Please revise the input data by either extending the maximum",
             "depth for soil shear strength or shorten the pile to correct", "this problem.", ""});
        run.terminate(ErrorCode::Input(3));
        return 0.0;
    }
    const auto& p = m.strengthPoints;
    return listAverage(
        x, zx, n, [&](int k) { return p[k].strengthDepth; }, [&](int k) { return p[k].cohesion; });
}

double averageUnitWeight(Run& run, double x) {
    const auto& m = *run.model;
    const double zx = x - m.groundSurfaceDepth;
    if (zx < 0.0) return 0.0;
    const auto& p = m.unitWeightPoints;
    const int n = unitWeightCount(m);
    if (zx < 1e-6) {
        for (int k = 1; k <= n; ++k)
            if (p[k].unitWeight > 0.0) return p[k].unitWeight;
        return n >= 1 ? p[n].unitWeight : 0.0;
    }
    if (n < 1 || x > p[n].profileDepth) {
        WriteMessage(
            run, MessageTo::LogThenReport,
            {"**** Input Data Error No. 15 ****", "", "An error was detected related to an incompatibility between ",
             "the data defining pile embedment depth and effective unit ", "weights versus depth.", "",
             "The value for a pile station depth is " + edit::ES(x, 12, 4),
             "This depth is below the deepest extent of the input curve for", "effective unit weight versus depth.", "",
             "Solution:", "Please revise the input data by either extending the maximum",
             "depth for effective unit weight or shorten the length of pile",
             "to be within the range of defined soil properties.", ""});
        run.terminate(ErrorCode::Input(15));
        return 0.0;
    }
    return listAverage(
        x, zx, n, [&](int k) { return p[k].profileDepth; }, [&](int k) { return p[k].unitWeight; });
}

namespace {

double multiplierAt(const AnalysisModel& m, double s, double PyModifier::*column) {
    const int n = std::min(m.pyModifierCount, kMaxPyModifiers);
    const auto& t = m.pyModifiers;
    // One row spans no depth range (the option alone sets a count of 1).
    if (n < 2 || s < t[1].depth || s > t[n].depth) return 1.0;
    int i = 2;
    while (i < n && s > t[i].depth) ++i;
    if (s == t[n].depth) return t[i].*column;
    if (s != t[i].depth) {
        const double d0 = t[i - 1].depth;
        return t[i - 1].*column + (s - d0) * (t[i].*column - t[i - 1].*column) / (t[i].depth - d0);
    }
    if (i < n && t[i + 1].depth == t[i].depth) return t[i + 1].*column;
    return t[i].*column;
}

}  // namespace

double pMultiplierAt(const AnalysisModel& m, double s) { return multiplierAt(m, s, &PyModifier::pMultiplier); }
double yMultiplierAt(const AnalysisModel& m, double s) { return multiplierAt(m, s, &PyModifier::yMultiplier); }

double LayerInterpolation(const AnalysisModel& m, int layer, double StrengthPoint::*column, double x) {
    const StrengthPoint& top = m.strengthPoints[2 * layer - 1];
    const StrengthPoint& bottom = m.strengthPoints[2 * layer];
    const double thickness = bottom.strengthDepth - top.strengthDepth;
    // A layer without thickness has one value.
    if (thickness == 0.0) return top.*column;
    return top.*column + (x - top.strengthDepth) * (bottom.*column - top.*column) / thickness;
}

}  // namespace drovi
