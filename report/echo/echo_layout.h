// The layout shared by the blocks of the input echo: block headings, label
// lines with "= " at column 56, and the units the input was entered in.
#pragma once

#include <string>
#include <string_view>

#include "model/analysis_model.h"

namespace drovi {

struct Run;

// (lead blank lines), a blank line, a rule of 80 "-", the heading after
// `indent` blanks, the rule, a blank line.
void EchoHeading(Run& run, int indent, std::string_view heading, int lead = 0);

// The label, "= " at column 56, the value, and the unit after one blank.
void EchoLabel(Run& run, std::string_view label, const std::string& value, std::string_view unit = "");

// The units of the input as the engineer entered them, by unit system
// (general units: their dimension). Blank for a unit system outside 1..3.
struct EchoUnits {
    std::string pileLength;       // pile, section and layer lengths, depths: ft, m
    std::string dimension;        // cross-section dimensions: in, mm
    std::string area;             // in**2, mm**2
    std::string inertia;          // in**4, mm**4
    std::string deflection;       // deflections and the depths of distributed loads: in, m
    std::string force;            // lbs, kN
    std::string moment;           // in-lbs, kN-m
    std::string forcePerLength;   // lb/in, kN/m
    std::string sectionStress;    // moduli and strengths of sections, rock strength: psi, kPa
    std::string soilStress;       // cohesion: psf, kPa
    std::string unitWeight;       // pcf, kN/m3
    std::string subgradeModulus;  // k and the elastic subgrade: pci, kN/m3
    std::string curvature;        // rad/in, rad/m
    std::string movement;         // soil movement: in, mm
    // Cross-section dimensions are held in metres in SI and echoed in the
    // millimetres they were entered in.
    double dimensionScale = 1.0;
};
EchoUnits MakeEchoUnits(UnitSystem units);

// The units of the run being echoed.
EchoUnits UnitsOf(const Run& run);

}  // namespace drovi
