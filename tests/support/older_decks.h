// Input decks of the older formats for reader and whole-run tests, record
// group by record group: a "DROVIP5" file and an untagged file of one
// problem, an elastic 24 in pipe (E 29e6 psi, I 2549.35 in^4) 60 ft long in
// soft clay (c 400 to 1200 psf), three load cases and a distributed load.
// Tests replace the groups they are about. Each group ends with its line end.
#pragma once

#include <string>

namespace drovi::testing {

struct OlderDeck {
    bool untagged = false;
    std::string title = "Elastic pile in soft clay, three layouts\n";
    std::string run = "1 3 0 0 0\n";  // units, analysis type, unused, embedment study, soil movement
    std::string pile = "100 2 0.0 60.0 0.0\n";
    std::string points = "0.0 24.0 2549.35 36.91 29000000.0\n60.0 24.0 2549.35 36.91 29000000.0\n";
    std::string counts = "1 2 2 0 0\n";
    std::string layers = "1 0.0 60.0 0.0 0.0\n";
    std::string weights = "0.0 50.0\n60.0 50.0\n";
    std::string strengths = "0.0 400.0 0.0 0.02 0.0\n60.0 1200.0 0.0 0.01 0.0\n";
    std::string modifiers;
    std::string curves;
    std::string distributed = "2 1 0.0\n0.0 10.0\n10.0 0.0\n";
    std::string loads = "3\n1 10000.0 0.0 0.0\n1 20000.0 1000000.0 50000.0\n2 20000.0 0.0 0.0\n";
    std::string tip = "0\n";
    std::string output = "2 1 0\n";
    std::string control = "500 1.0E-5 10.0\n";
    std::string movements;
    // Count, thrusts, then per section: code, materials, dimensions, bar
    // record (and rows), the closing record of codes above 5.
    std::string sections = "1\n2\n0.0\n50000.0\n12\n0 0 0 0\n0 0 0 0 0\n0 0 0 0\n0 0 0\n";

    std::string text() const {
        std::string t = untagged ? "" : "DROVIP5\n";
        t += title + run + pile + points + counts + layers + weights + strengths + modifiers + curves + distributed +
             loads + tip + output + control + movements;
        return untagged ? t : t + sections;
    }
};

// The "DROVIP5" file of analysis type 3: one elastic section (code 12) over
// the two dimension points.
inline OlderDeck EarlierDeck() { return OlderDeck{}; }

// The untagged file of analysis type 1: layers with one k, strengths without
// RQD, no sections.
inline OlderDeck OldestDeck() {
    OlderDeck d;
    d.untagged = true;
    d.run = "1 1 0 0 0\n";
    d.layers = "1 0.0 60.0 0.0\n";
    d.strengths = "0.0 400.0 0.0 0.02\n60.0 1200.0 0.0 0.01\n";
    d.sections.clear();
    return d;
}

}  // namespace drovi::testing
