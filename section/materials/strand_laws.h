// Reinforcement types of a section and the laws of prestressing steel.
//
// Stress in ksi at strand strain e (the section strain plus the strand
// prestrain), tension negative; el the elastic limit:
//   PCI 250 strand   el = 0.0076     28500 e;  e > el:  250 - 0.04/(e - 0.0064)
//   PCI 270 strand   el = 0.0086     28500 e;  e > el:  270 - 0.04/(e - 0.007)
//   Grade 300 strand el = 0.0088846  28500 e;  e > el:  300 - 0.0835/(e - 0.0071)
//   in tension the same mirrored (e < -el: -(250 - 0.04/(-e - 0.0064)), ...),
//   never beyond the grade's strength;
//   smooth 145 and 160 ksi bars and deformed bars: 29000 e up to fy (145,
//   160, or the deformed bar's 150, 157 or 160 ksi) and fy beyond.
// At e = -el the PCI 250 and Grade 300 laws take the tension formula, the
// PCI 270 law the elastic line, the bar laws -fy.
// Units: ksi; an SI section multiplies by 6894.757 kPa per ksi.
#pragma once

namespace drovi {

enum class ReinforcementType {
    None,            // steel pipe
    Rebar,           // elastic-perfectly plastic bars
    StrandPci250,    // strand grade 0
    StrandPci270,    // 1
    StrandGrade300,  // 2
    SmoothBar145,    // 3
    SmoothBar160,    // 4
    DeformedBar,     // 5
};

bool IsPrestressing(ReinforcementType type);

// The law of strand grade 0..5; None for a grade outside the table.
ReinforcementType StrandLawOfGrade(int grade);

// Stress in ksi at strand strain e; fydKsi is the deformed bar's strength.
double StrandStressKsi(ReinforcementType type, double e, double fydKsi);

// The elastic limit el of a strand law.
double StrandElasticLimit(ReinforcementType type, double fydKsi);

// A section's strand law in its stress unit, with the strand prestrain.
struct StrandLaw {
    ReinforcementType type = ReinforcementType::None;
    double fydKsi = 0.0;
    double prestrain = 0.0;  // added to every strand strain, negative
    double stressPerKsi = 1.0;

    double stress(double eps) const { return StrandStressKsi(type, eps + prestrain, fydKsi) * stressPerKsi; }
};

}  // namespace drovi
