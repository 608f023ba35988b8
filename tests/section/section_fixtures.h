// Pile sections of every kind with a slice model, as the model holds them in
// US customary units (in, psi, lb), and the same physical section in SI
// (m, kPa, kN), for the slice and material tests.
#pragma once

#include <string>
#include <vector>

#include "model/analysis_model.h"
#include "section/geometry/bar_layouts.h"
#include "section/geometry/strand_table.h"

namespace drovi::testing {

// Converts lengths in inches to metres in ToSi. It is the exact definition, so 24 in becomes
// 0.6096 m.
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kKpaPerPsi = 6.89475732421875;  // the section analysis's ksi-to-kPa factor / 1000
inline constexpr double kKnPerLb = 0.0044482216152605;

// Sets only the compressive strength, in psi as the US model holds it. Every other concrete field
// keeps what Section left.
inline void Concrete(PileSection& s, double fcPsi) { s.concrete.compressiveStrength = fcPsi; }

// Puts n bar positions on a circle through LayoutCircle and bundles bars at each position, so the
// count is n times bundle. For example, 8 positions with bundle 2 give 16 bars. The per-bar arrays
// are filled from index 1 up to barCount, all with the same d and A. Yield is set to 60000 psi and
// modulus to 29e6 psi.
inline void BarCircle(PileSection& s, double outside, int n, double d, double A, double cover, int bundle = 1) {
    LayoutCircle(s, outside, cover, d, n, bundle);
    s.barCount = n * bundle;
    s.rebar.inCircle = true;
    s.rebar.yieldStress = 60000.0;
    s.rebar.elasticModulus = 29e6;
    for (int k = 1; k <= s.barCount; ++k) {
        s.barDiameter[k] = d;
        s.barArea[k] = A;
    }
}

// Strands of the table, in a circle (pattern 0) or on a square (1, 2).
inline void Strands(PileSection& s, int grade, int size, int n, double cover, int pattern, double PiLb, double loss) {
    // The strands go in the same 1-based bar arrays that BarCircle fills, so the first n entries
    // of barDiameter and barArea describe strands.
    auto& st = s.strands;
    st.autoPosition = true;
    st.grade = grade;
    st.sizeCode = size;
    st.initialPrestressForce = PiLb;
    st.prestressLossFraction = loss;
    st.cover = cover;
    st.pattern = pattern;
    // The grade must be in the strand table, and so must the size code within that grade, because
    // z and g are used as found.
    const StrandSize* z = FindStrandSize(grade, size);
    const StrandGrade* g = FindStrandGrade(grade);
    // Grade 5 takes its ultimate strength from the size entry and every other grade takes it from
    // the grade entry. Only the octagonal hollow section below uses grade 5.
    st.ultimateStrength = grade == 5 ? z->ultimateStrength : g->ultimateStrength;
    // This is the US table modulus. ToSi swaps it for the grade's other value.
    st.strandModulus = g->modulusUscs;
    s.barCount = n;
    for (int k = 1; k <= n; ++k) {
        s.barDiameter[k] = z->diameter;
        s.barArea[k] = z->area;
        st.sizeCodes[k] = size;
    }
    st.firstStrandDiameter = z->diameter;
    st.firstStrandArea = z->area;
    // The layout reads s.diameter, so a caller sets the diameter before calling Strands, as each
    // block of EveryKind does.
    if (pattern == 0)
        LayoutCircle(s, s.diameter, cover, z->diameter, n, 1);
    else
        LayoutSquare(s, s.diameter, cover, z->diameter, n, pattern);
}

// Every section is 240 in long, and each field not set here keeps its default.
inline PileSection Section(SectionType type) {
    PileSection s;
    s.sectionType = type;
    s.length = 240.0;
    return s;
}

struct NamedSection {
    std::string name;
    PileSection section;
};

// One section of every geometric kind, symmetric about the bending axis.
inline std::vector<NamedSection> EveryKind() {
    std::vector<NamedSection> all;
    // Each section is built in place: a section is large, and a frame with
    // one of each overflows the stack of a sanitized build.
    const auto add = [&all](const char* name, SectionType type) -> PileSection& {
        all.push_back({name, Section(type)});
        return all.back().section;
    };
    {
        PileSection& s = add("rectangular 10 x 20", SectionType::RectangularConcrete);
        // A rectangular section needs its 20 in depth in both depth and diameter. The 10 in width
        // runs across the bending axis.
        s.depth = s.diameter = 20.0;
        s.width = 10.0;
        Concrete(s, 5000.0);
        s.barCount = 6;
        s.rebar.yieldStress = 60000.0;
        s.rebar.elasticModulus = 29e6;
        // The six bars lie in two columns at x = ±3 in and rows at y = -7, 0 and 7 in. The table
        // is 0-based while the bars are 1-based, hence k - 1.
        const double xy[6][2] = {{-3, -7}, {3, -7}, {-3, 0}, {3, 0}, {-3, 7}, {3, 7}};
        for (int k = 1; k <= 6; ++k) {
            s.barDiameter[k] = 1.0;
            s.barArea[k] = 0.79;
            s.barX[k] = xy[k - 1][0];
            s.barY[k] = xy[k - 1][1];
        }
    }
    {
        PileSection& s = add("drilled shaft 36", SectionType::DrilledShaft);
        s.diameter = 36.0;
        Concrete(s, 4000.0);
        BarCircle(s, 36.0, 12, 1.128, 1.0, 3.0);
    }
    {
        PileSection& s = add("cased shaft 48", SectionType::DrilledShaftWithCasing);
        s.diameter = 48.0;
        s.casingThickness = 0.5;
        s.steelYield = 36000.0;
        s.steelModulus = 29e6;
        Concrete(s, 4000.0);
        // 47 in is the inside diameter of the casing, 48 minus 2 × 0.5, so the cage is measured
        // from inside the steel.
        BarCircle(s, 47.0, 8, 1.27, 1.27, 3.0, 2);
    }
    {
        PileSection& s = add("cased shaft 48 with core 20", SectionType::DrilledShaftWithCasingAndCore);
        s.diameter = 48.0;
        s.casingThickness = 0.5;
        s.steelYield = 36000.0;
        s.steelModulus = 29e6;
        s.coreDiameter = 20.0;
        s.coreThickness = 0.75;
        s.coreYield = 50000.0;
        s.coreModulus = 29e6;
        s.coreFilled = true;
        Concrete(s, 4000.0);
        // The same cage circle as the cased shaft, with 16 single bars instead of 8 bundles of 2,
        // gives the same 16 bars around the 20 in core.
        BarCircle(s, 47.0, 16, 1.27, 1.27, 3.0);
    }
    {
        PileSection& s = add("steel pipe 24 x 0.5", SectionType::SteelPipe);
        s.diameter = 24.0;
        s.casingThickness = 0.5;
        s.steelYield = 36000.0;
        s.steelModulus = 29e6;
    }
    {
        PileSection& s = add("circular prestressed 24", SectionType::CircularSolidPrestressed);
        s.diameter = 24.0;
        Concrete(s, 6000.0);
        // The arguments are grade 1, size code 3, 8 strands, 3 in cover, circle pattern, 200000 lb
        // initial force and 20 % loss.
        Strands(s, 1, 3, 8, 3.0, 0, 200000.0, 0.2);
    }
    {
        PileSection& s = add("circular hollow prestressed 36", SectionType::CircularHollowPrestressed);
        s.diameter = 36.0;
        s.voidDiameter = 18.0;
        Concrete(s, 6000.0);
        Strands(s, 1, 6, 16, 3.0, 0, 600000.0, 0.18);
    }
    {
        PileSection& s = add("square prestressed 18", SectionType::SquareSolidPrestressed);
        s.diameter = 18.0;
        Concrete(s, 6000.0);
        Strands(s, 1, 3, 12, 2.0, 1, 350000.0, 0.2);
    }
    {
        PileSection& s = add("chamfered square prestressed 18", SectionType::SquareSolidPrestressed);
        s.diameter = 18.0;
        s.chamfer = 0.75;
        Concrete(s, 6000.0);
        Strands(s, 0, 5, 12, 2.0, 2, 300000.0, 0.2);
    }
    {
        PileSection& s = add("square hollow prestressed 24", SectionType::SquareHollowPrestressed);
        s.diameter = 24.0;
        s.voidDiameter = 12.0;
        Concrete(s, 6000.0);
        Strands(s, 2, 2, 16, 2.5, 1, 500000.0, 0.2);
    }
    {
        PileSection& s = add("chamfered square hollow 24 with smooth bars", SectionType::SquareHollowPrestressed);
        s.diameter = 24.0;
        s.chamfer = 1.0;
        s.voidDiameter = 12.0;
        Concrete(s, 6000.0);
        Strands(s, 3, 0, 8, 2.5, 1, 500000.0, 0.2);
    }
    {
        PileSection& s = add("octagonal prestressed 24 with smooth bars", SectionType::OctagonalSolidPrestressed);
        s.diameter = 24.0;
        Concrete(s, 5000.0);
        Strands(s, 4, 1, 8, 3.0, 0, 400000.0, 0.15);
    }
    {
        PileSection& s = add("octagonal hollow 24 with deformed bars", SectionType::OctagonalHollowPrestressed);
        s.diameter = 24.0;
        s.voidDiameter = 12.0;
        Concrete(s, 5000.0);
        Strands(s, 5, 2, 16, 3.0, 0, 800000.0, 0.2);
    }
    {
        PileSection& s = add("cased micropile 7.625 with a solid bar", SectionType::Micropile);
        s.diameter = 7.625;
        s.casingThickness = 0.5;
        s.steelYield = 80000.0;
        s.steelModulus = 29e6;
        // This micropile's core sets no thickness, unlike the hollow bar below, which sets 0.35
        // in.
        s.coreDiameter = 2.5;
        s.coreYield = 75000.0;
        s.coreModulus = 29e6;
        Concrete(s, 5000.0);
    }
    {
        PileSection& s = add("uncased micropile 10 with a hollow bar", SectionType::Micropile);
        s.diameter = 10.0;
        s.coreDiameter = 2.0;
        s.coreThickness = 0.35;
        s.coreYield = 80000.0;
        s.coreModulus = 29e6;
        Concrete(s, 5000.0);
    }
    return all;
}

// The same physical section as the model holds it in SI.
inline PileSection ToSi(const PileSection& us) {
    // The copy keeps the section type, bar count, strand grade and pattern, and only the
    // unit-bearing fields are scaled after it.
    PileSection s = us;
    const double m = kMetresPerInch;
    // Every length in inches becomes metres, including both covers.
    for (double* v : {&s.width, &s.depth, &s.diameter, &s.chamfer, &s.casingThickness, &s.coreDiameter,
                      &s.coreThickness, &s.voidDiameter, &s.strands.cover, &s.rebar.cover})
        *v *= m;
    // Stresses and moduli go from psi to kPa. For example, 4000 psi becomes 27579.029296875 kPa.
    for (double* v : {&s.concrete.compressiveStrength, &s.steelYield, &s.steelModulus, &s.coreYield, &s.coreModulus,
                      &s.rebar.yieldStress, &s.rebar.elasticModulus})
        *v *= kKpaPerPsi;
    // Positions and diameters scale by m and areas by m squared. For example, 0.79 in² becomes
    // about 5.0968e-4 m².
    for (int k = 1; k <= s.barCount; ++k) {
        s.barDiameter[k] *= m;
        s.barX[k] *= m;
        s.barY[k] *= m;
        s.barArea[k] *= m * m;
    }
    // Strand strengths stay numbers of psi; the modulus is the table's SI value.
    if (const StrandGrade* g = FindStrandGrade(s.strands.grade); g && us.strands.strandModulus > 0.0)
        s.strands.strandModulus = g->modulusOther;
    // The force goes from pounds to kilonewtons. For example, 200000 lb becomes about 889.644 kN.
    s.strands.initialPrestressForce *= kKnPerLb;
    return s;
}

}  // namespace drovi::testing
