// Input decks of the current format for whole-run tests: the sixteen option
// records with any of them replaced, and the sections that follow.
#pragma once

#include <map>
#include <string>

namespace drovi::testing {

// Option records 1..16; `replace` maps a record number to its new text.
inline std::string MakeDeck(const std::string& body, const std::map<int, std::string>& replace = {},
                            const std::string& title = "Test deck") {
    std::string options[] = {"Units USCS",          "UseLRFD NO",         "ComputeKmatrix NO", "UseTipShear NO",
                             "UseSoilMovement NO",  "UsePYModifiers NO",  "ComputeEIOnly NO",  "Loading STATIC     0",
                             "MaxIterations 500",   "MaxDeflection 10.0", "Tolerance 1.0E-5",  "Increments 100",
                             "PrintSummaryOnly NO", "PrintIncrement 5",   "PrintPYCurves NO",  "ComputeInteraction NO"};
    for (const auto& [k, text] : replace) options[k - 1] = text;
    std::string deck = "DROVIP6\nTITLE\n" + title + "\n\n\n\n\nOPTIONS\n";
    for (const auto& o : options) deck += o + "\n";
    return deck + body + "END\n";
}

// An elastic 24 in pipe (E 29e6 psi, I 2549.35 in^4), `feet` long.
inline std::string ElasticPipe(const std::string& feet) {
    return "SECTIONS\n1\n1\n11\n" + feet + "\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.35\n2549.35\n";
}

// One soft clay layer from 0 to `feet`, gamma' 50 pcf, c 600 to 1200 psf.
inline std::string SoftClay(const std::string& feet) {
    return "SOIL LAYERS\n1\n1 0.0 " + feet + "\n50.0 600.0 0.01\n50.0 1200.0 0.01\n";
}

}  // namespace drovi::testing
