// The sections of the independent fibre oracle tests/oracles/section_fibre.py
// as the model holds them (psi and lb, or kPa and kN), with the numbers it
// printed for them (tests/oracles/section_planes.py), and a run that has
// set up one of them as its section 1.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "section/built_section.h"
#include "section/geometry/strand_table.h"

namespace drovi::testing {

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

inline PileSection modelSection(const OracleSection& o) {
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

struct Built : BuiltSection {
    explicit Built(const OracleSection& o) : BuiltSection(modelSection(o), o.units) {}
};

inline const OracleSection& oracleSection(const std::string& name) {
    for (const auto& o : kOracleSections)
        if (name == o.name) return o;
    throw std::runtime_error("no oracle section " + name);
}

}  // namespace drovi::testing
