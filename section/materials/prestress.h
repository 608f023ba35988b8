// Strains locked in a prestressed section by the effective prestress, and
// its capacities estimated with the PCI equations.
//
//   Pe = (1 - loss) Pi
//   strand prestrain      epsSteel    = -Pe / (Es As)
//   concrete precompression epsConcrete = Pe / (Ec Ac),  fpc = epsConcrete Ec
//   Pn = (0.85 f'c - 0.60 fpc)(Ac + As)      nominal axial capacity
//   N  = (0.33 f'c - 0.27 fpc)(Ac + As)      unfactored axial load capacity
//   Nt = -As fpu                             axial capacity in tension
//   Mn = k D As fpu                          k = 0.32 circular solid and octagonal
//                                            solid, 0.34 circular and octagonal
//                                            hollow, 0.37 square solid, 0.38
//                                            square hollow
// Ac and As are the net concrete and strand areas of the slices. The strands
// carry the prestrain, so a strain plane in equilibrium already holds the
// precompression: epsConcrete is for the report, never to be added to it.
// Units: forces in kips or kN, stresses in ksi or kPa, lengths in in or m.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

struct PrestressInput {
    SectionType sectionType{};  // a prestressed pile
    double Pi = 0.0;            // initial prestressing force
    double loss = 0.0;          // fraction of loss of prestress
    double Ac = 0.0;
    double As = 0.0;
    double Ec = 0.0;
    double Es = 0.0;  // strand modulus
    double fc = 0.0;
    double fpu = 0.0;  // strand strength
    double D = 0.0;    // section depth
};

struct Prestress {
    double Pi = 0.0;
    double loss = 0.0;
    double Pe = 0.0;
    double Ac = 0.0;
    double As = 0.0;
    double epsConcrete = 0.0;  // compressive, positive
    double epsSteel = 0.0;     // tensile, negative
    double fpc = 0.0;          // concrete stress after losses
    double steelStress = 0.0;  // strand stress after losses, epsSteel Es
    double axialCapacity = 0.0;
    double serviceAxialCapacity = 0.0;
    double tensileCapacity = 0.0;
    double momentFactor = 0.0;
    double momentCapacity = 0.0;
    const char* momentLabel = "";  // "Mn = 0.32 D As fpu " ...
};

enum class PrestressFault { None, ConcreteArea, SteelArea };

// Ac <= 0 or As <= 0 makes no prestressed section.
PrestressFault ComputePrestress(const PrestressInput& in, Prestress& out);

}  // namespace drovi
