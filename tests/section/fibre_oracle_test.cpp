// The slice model and the material laws against the independent fibre
// oracle tests/oracles/section_fibre.py (2000 strips, bars as points): the
// component areas, and the axial force and moment of strain planes, for
// drilled shafts in both unit systems, a cased shaft, cased shafts with a
// filled and a void core, a pipe, a rectangle and four prestressed piles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "section/geometry/strand_table.h"
#include "section/section_state.h"
#include "support/test_run.h"

namespace drovi {
namespace {

struct OracleBar {
    double d, A, x, y;
};

struct OracleSection {
    const char* name;
    UnitSystem units;
    int type;
    double D, W, chamfer, t, Dc, tc;
    bool coreFilled;
    double fc, fy, Es, steelFy, steelE, coreFy, coreE;  // as the model holds them
    int grade, size;                                    // strands; -1: bars
    double Pi, loss;
    std::vector<OracleBar> bars;
};

struct OracleAreas {
    const char* name;
    double area[5];  // concrete, bars, casing, core wall, core concrete
};

struct OraclePlane {
    const char* name;
    double epsTop, phi, N, M;
};

struct OracleZeroThrust {
    const char* name;
    double strain;
};

#include "section/fibre_oracle_planes.inc"

PileSection modelSection(const OracleSection& o) {
    PileSection s;
    s.sectionType = static_cast<SectionType>(o.type);
    s.diameter = o.D;
    if (o.type == 0) {
        s.depth = o.D;
        s.width = o.W;
    }
    s.chamfer = o.chamfer;
    s.casingThickness = o.t;
    if (o.type == 3) {
        s.coreDiameter = o.Dc;
        s.coreThickness = o.tc;
    } else {
        s.voidDiameter = o.Dc;
    }
    s.coreFilled = o.coreFilled;
    s.concrete.compressiveStrength = o.fc;
    s.rebar.yieldStress = o.fy;
    s.rebar.elasticModulus = o.Es;
    s.steelYield = o.steelFy;
    s.steelModulus = o.steelE;
    s.coreYield = o.coreFy;
    s.coreModulus = o.coreE;
    if (o.grade >= 0) {
        const StrandGrade* g = FindStrandGrade(o.grade);
        s.strands.grade = o.grade;
        s.strands.sizeCode = o.size;
        s.strands.ultimateStrength =
            o.grade == 5 ? FindStrandSize(o.grade, o.size)->ultimateStrength : g->ultimateStrength;
        s.strands.strandModulus = o.units == UnitSystem::USCS ? g->modulusUscs : g->modulusOther;
        s.strands.initialPrestressForce = o.Pi;
        s.strands.prestressLossFraction = o.loss;
    }
    s.barCount = static_cast<int>(o.bars.size());
    for (int j = 1; j <= s.barCount; ++j) {
        const OracleBar& b = o.bars[static_cast<std::size_t>(j - 1)];
        s.barDiameter[j] = b.d;
        s.barArea[j] = b.A;
        s.barX[j] = b.x;
        s.barY[j] = b.y;
    }
    return s;
}

struct Built {
    explicit Built(const OracleSection& o) : t(o.units) {
        t.model().sectionCount = 1;
        t.model().sections[1] = modelSection(o);
        Initialize_EI_Vars(t.run, 1, *state);
    }
    testing::TestRun t;
    std::unique_ptr<SectionState> state = std::make_unique<SectionState>();
};

const OracleSection& oracleSection(const std::string& name) {
    for (const auto& o : kOracleSections)
        if (name == o.name) return o;
    throw std::runtime_error("no oracle section " + name);
}

struct Resultant {
    double N = 0.0;
    double M = 0.0;
};

// The slices' forces under the plane eps = epsTop - phi d, moment about
// mid-depth; the bottom fibre beyond epsT cracks the section.
Resultant planeForces(const SectionState& st, double epsTop, double phi) {
    const SliceGrid& g = st.slices.grid;
    const SliceAreas& a = st.slices.areas;
    const SectionMaterials& m = st.materials;
    const bool concrete = m.outerConcrete == ConcreteModel::Standard;
    bool cracked = concrete && CracksAtBottom(m.concrete, epsTop - phi * g.depth);
    Resultant r;
    const auto add = [&](int i, double force) {
        r.N += force;
        r.M += force * (g.depth / 2 - g.sliceDepth[i]);
    };
    for (int i = 1; i <= kSliceCount; ++i) {
        const double eps = epsTop - phi * g.sliceDepth[i];
        if (concrete) add(i, ConcreteStress(m.concrete, eps, cracked) * a.concrete[i]);
        const double bar = m.reinforcement == ReinforcementType::Rebar ? m.bars.stress(eps) : m.strands.stress(eps);
        add(i, bar * a.steelBar[i]);
        add(i, m.casing.stress(eps) * a.casing[i]);
        add(i, m.core.stress(eps) * a.coreSteel[i]);
    }
    if (m.coreConcrete == ConcreteModel::Standard)
        for (int i = 1; i <= kSliceCount; ++i)
            add(i, CoreConcreteStress(m.concrete, epsTop - phi * g.sliceDepth[i], cracked) * a.coreConcrete[i]);
    return r;
}

// The oracle takes the octagon's 0.2071 B as a decimal, the slices its
// single-precision value: areas agree to 1e-8.
TEST(FibreOracle, ComponentAreas) {
    for (const auto& o : kOracleAreas) {
        Built b(oracleSection(o.name));
        ASSERT_FALSE(b.t.run.failed()) << o.name;
        const SliceAreas& a = b.state->slices.areas;
        const SliceValues* mine[] = {&a.concrete, &a.steelBar, &a.casing, &a.coreSteel, &a.coreConcrete};
        for (int c = 0; c < 5; ++c) {
            double total = 0.0;
            for (double v : *mine[c]) total += v;
            EXPECT_NEAR(total, o.area[c], 1e-8 * (o.area[0] + o.area[1] + o.area[2])) << o.name << " " << c;
        }
    }
}

// The squash load of the section, the scale of its axial forces.
double squashLoad(const SectionState& st) {
    const SliceAreas& a = st.slices.areas;
    const SectionMaterials& m = st.materials;
    double P0 = 0.0;
    for (int i = 1; i <= kSliceCount; ++i)
        P0 += m.concrete.fc * (a.concrete[i] + a.coreConcrete[i]) + m.fy * a.steelBar[i] + m.casing.fy * a.casing[i] +
              m.core.fy * a.coreSteel[i];
    return P0;
}

// 100 slices against 2000 strips and bars spread over slices against bars
// as points: the axial force within 5e-4 of the squash load (at most 1.2e-4
// seen), the moment within 0.1 % (at most 0.044 % seen, at the crushing
// strain where a slice straddles the kink of the concrete law).
TEST(FibreOracle, AxialForceAndMomentOfStrainPlanes) {
    for (const auto& p : kOraclePlanes) {
        Built b(oracleSection(p.name));
        ASSERT_FALSE(b.t.run.failed()) << p.name;
        const Resultant r = planeForces(*b.state, p.epsTop, p.phi);
        const double P0 = squashLoad(*b.state);
        EXPECT_NEAR(r.N, p.N, 5e-4 * P0) << p.name << " at " << p.epsTop << ", " << p.phi;
        EXPECT_NEAR(r.M, p.M, 1e-3 * std::fabs(p.M) + 1e-12 * P0 * b.state->slices.grid.depth)
            << p.name << " at " << p.epsTop << ", " << p.phi;
    }
}

// At zero thrust and curvature the strands' prestrain alone puts the
// concrete of a prestressed pile in precompression: the uniform strain of
// equilibrium (1.824e-4 for the 18-in square pile) is what the concrete
// carries, and the prestress block's concrete strain (2.091e-4) describes
// the same precompression. Adding the latter to a strain plane in
// equilibrium would count the prestress twice.
TEST(FibreOracle, PrestressedPilesAtZeroThrustAndCurvature) {
    for (const auto& z : kOracleZeroThrust) {
        Built b(oracleSection(z.name));
        ASSERT_FALSE(b.t.run.failed()) << z.name;
        double lo = 0.0;
        double hi = 0.002;
        for (int k = 0; k < 100; ++k) {
            const double mid = (lo + hi) / 2;
            (planeForces(*b.state, mid, 0.0).N < 0.0 ? lo : hi) = mid;
        }
        const double eps = (lo + hi) / 2;
        EXPECT_NEAR(eps, z.strain, 1e-6 * z.strain) << z.name;
        EXPECT_NEAR(planeForces(*b.state, eps, 0.0).M, 0.0, 1e-9 * squashLoad(*b.state) * b.state->slices.grid.depth)
            << z.name;
        // The same precompression, by the prestress block's rule.
        EXPECT_GT(b.state->prestress.epsConcrete, eps) << z.name;
        EXPECT_LT(b.state->prestress.epsConcrete, 1.2 * eps) << z.name;
    }
}

}  // namespace
}  // namespace drovi
