#include "report/response_summary.h"

#include <cmath>
#include <string>

#include "base/cells.h"
#include "base/edit_format.h"
#include "model/run.h"
#include "report/plot_records.h"

namespace drovi {
namespace {

// Explains the five load types named by kFirst and kSecond. It is written only for non-LRFD runs,
// where rows can have any of the five types.
void definitions(Run& run, bool si) {
    auto& r = run.report;
    r.line("Definitions of Pile-head Loading Conditions:");
    r.blank();
    if (si) {
        r.line("Load Type 1: Load 1 = Shear, kN, and Load 2 = Moment, kN-m ");
        r.line("Load Type 2: Load 1 = Shear, kN, and Load 2 = Slope, radians");
        r.line("Load Type 3: Load 1 = Shear, kN, and Load 2 = Rotational Stiffness, kN-m/radian");
        r.line("Load Type 4: Load 1 = Top Deflection, m, and Load 2 = Moment, kN-m");
        r.line("Load Type 5: Load 1 = Top Deflection, m, and Load 2 = Slope, radians");
    } else {
        r.line("Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs");
        r.line("Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians");
        r.line("Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, in-lbs/radian");
        r.line("Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs");
        r.line("Load Type 5: Load 1 = Top Deflection, inches, and Load 2 = Slope, radians");
    }
    r.blank(2);
}

// The LRFD headings name the two conditions as shear and moment because LRFD rows are always
// written as load type 1.
void tableHead(Run& run, bool si, bool lrfd) {
    auto& r = run.report;
    if (!lrfd) {
        r.line("               Pile-head      Pile-head ");
        r.line(
            "Load  Load    Condition 1    Condition 2        Axial        Pile-head       Maximum        Maximum       "
            "Pile-head  ");
        if (si) {
            r.line(
                "Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       Moment          Shear    "
                "    Rotation   ");
            r.line(
                " No.   No.    y(meters)      or kN-m/rad.        kN           meters          kN-m            kN      "
                "     radians   ");
        } else {
            r.line(
                "Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       Moment          Shear    "
                "    Rotation   ");
            r.line(
                " No.   No.    y(inches)     or in-lb/rad.        lbs          inches         in-lbs           lbs     "
                "     radians   ");
        }
    } else {
        r.line(
            "Load  Load      Pile-head     Pile-head         Axial        Pile-head       Maximum        Maximum       "
            "Pile-Head  ");
        if (si) {
            r.line(
                "Case  Type       Shear          Moment           Load        Deflection       Moment         Shear    "
                "    Rotation   ");
            r.line(
                " No.   No.    kilonewtons        kN-m             kN           meters          kN-m           kN      "
                "     radians   ");
        } else {
            r.line(
                "Case  Type        Shear         Moment           Load        Deflection       Moment         Shear    "
                "    Rotation    ");
            r.line(
                " No.   No.         lbs          in-lbs           lbs          inches          in-lbs          lbs     "
                "     radians   ");
        }
    }
    r.line(
        "----  ----  --------------  --------------  -------------  -------------  -------------  -------------  "
        "-------------");
}

}  // namespace

void WriteResponseSummary(Run& run) {
    const auto& m = *run.model;
    const bool si = m.options.unitSystem == UnitSystem::SI;
    const bool lrfd = m.options.useLRFD;
    // Sets the number of rows and plot records. run.results is read from index 1 up to this count,
    // so slot 0 is never used.
    const int count = lrfd ? m.lrfdCombinationCount : m.loadCount;
    auto& r = run.report;
    const std::string dashes(80, '-');
    r.blank(3);
    r.line(dashes);
    r.line(std::string(27, ' ') + "Summary of Pile Response(s)");
    r.line(dashes);
    r.blank(2);
    if (!lrfd) definitions(run, si);
    tableHead(run, si, lrfd);
    // Both label arrays are indexed by load type 1 to 5, and entry 0 is never reached. For
    // example, type 4 writes "    4   y =" before the deflection and "  M =" before the moment.
    static constexpr const char* kFirst[] = {
        "", "    1   V =", "    2   V =", "    3   V =", "    4   y =", "    5   y ="};
    static constexpr const char* kSecond[] = {"", "  M =", "  S =", "  R =", "  M =", "  S ="};
    for (int c = 1; c <= count; ++c) {
        const LoadCaseResult& res = run.results[c];
        const int type = lrfd ? 1 : static_cast<int>(res.type);
        // A type outside 1 to 5 drops the row from the report table. The case still gets its plot
        // record in the loop below.
        if (type < 1 || type > 5) continue;
        WriteIntCell(r, c, 3);
        WriteBlanks(r, 1);
        r.write(kFirst[type]);
        WriteRealCell(r, res.condition1, 11);
        r.write(kSecond[type]);
        WriteRealCell(r, res.condition2, 11);
        WriteRealCell(r, res.axialThrust, 15);
        WriteRealCell(r, res.headDeflection, 15);
        WriteRealCell(r, res.maxMoment, 15);
        WriteBlanks(r, 4);
        WriteRealCell(r, res.maxShear, 11);
        // Rotation is written with 8 decimals in a 15-column field rather than through
        // WriteRealCell, because its values are small angles in radians.
        r.write(edit::F(res.headRotation, 15, 8));
        EndLine(r);
    }
    // Plot records are written in a second pass after the whole table. Each case from 1 to count
    // gets one, whatever its type, carrying head shear rather than condition 1.
    for (int c = 1; c <= count; ++c) {
        const LoadCaseResult& res = run.results[c];
        WritePlotLine13(run.plot, m.options.unitSystem == UnitSystem::USCS, res.headShear, res.headDeflection,
                        res.maxMoment, res.maxShear, res.headRotation);
    }
    if (lrfd) WriteLrfdPerformance(run);
}

// Writes one row per combination and section pair. Combinations form the outer loop, so all
// sections of combination 1 come before those of combination 2.
void WriteLrfdPerformance(Run& run) {
    const auto& m = *run.model;
    auto& r = run.report;
    const std::string dashes(80, '-');
    r.blank(2);
    r.line(dashes);
    r.line(std::string(19, ' ') + "LRFD Performance by Load Case Combination");
    r.line(dashes);
    r.blank(2);
    r.line(
        "Load             Resistance    Factored      Maximum      Moment      Pass/Fail     Maximum                   "
        "        ");
    r.line(
        "Case   Section     Factor       Moment        Moment     Fraction     for LRFD    Shear For.    Pile-Top     "
        "Pile-Top ");
    r.line(
        " No.     No.     for Moment    Capacity     Developed    Mobilized     Moment      Developed   Deflection    "
        "Rotation ");
    r.line(
        "                              of Section   in Section   in Section   of Section   in Section    Developed    "
        "Developed   Name of Load Case Combination");
    r.line(
        "----   -------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   "
        "----------   -----------------------------------------");
    int failures = 0;
    for (int c = 1; c <= m.lrfdCombinationCount; ++c) {
        const LoadCaseResult& res = run.results[c];
        const LrfdCombination& combo = m.lrfdCombinations[c];
        // The flexure resistance factor of the combination scales the nominal capacity. For
        // example, phi 0.9 on a nominal 1000 gives 900.
        const double phi = combo.flexureFactor;
        for (int s = 1; s <= m.sectionCount; ++s) {
            const PileSection& sec = m.sections[s];
            // Elastic sections have no moment capacity. Their rows show "Infinite" and N/A, get no
            // pass or fail, and never add to failures.
            const bool elastic = sec.sectionType == SectionType::Elastic;
            const bool hPile =
                sec.elastic.shape == ElasticShape::StrongHPile || sec.elastic.shape == ElasticShape::WeakHPile;
            const double Mmax = res.sectionMaxMoment[s];
            WriteIntCell(r, c, 3);
            WriteBlanks(r, 1);
            WriteIntCell(r, s, 7);
            WriteBlanks(r, 3);
            WriteRealCell(r, phi, 10);
            if (elastic) {
                r.write(" Infinite ");
                WriteRealCell(r, Mmax, 10);
                r.write("    N/A   ");
                r.write("    N/A      ");
            } else {
                double capacity = 0.0;
                // Capacity comes from the top plastic moment for elastic-with-capacity sections
                // that are not H-piles. Otherwise it comes from the moment-curvature table of
                // section s at the combination's thrust level. With no table, capacity stays 0.
                if (sec.sectionType == SectionType::ElasticWithMomentCapacity && !hPile)
                    capacity = phi * sec.elastic.topPlasticMoment;
                else if (run.mcTable)
                    capacity = phi * run.mcTable->at(s, std::max(run.lrfdThrustLevel[c], 1)).momentCapacity;
                WriteRealCell(r, capacity, 10);
                WriteRealCell(r, Mmax, 10);
                // Mobilized fraction of the factored capacity. For example, 450 developed against
                // 900 gives 0.5, which passes.
                const double fraction = Mmax / capacity;
                r.write(edit::F(fraction, 10, 4));
                // The magnitude is compared, so negative moments are judged like positive ones,
                // and a fraction of exactly 1 fails.
                if (std::fabs(fraction) < 1.0) {
                    r.write("    Pass     ");
                } else {
                    r.write("  > FAIL <   ");
                    ++failures;
                    // Each failing row records the LRFD failure code once, so the warning
                    // summary's count equals the number of failing rows.
                    RecordWarning(run.warnings, kWarningLrfdFailure);
                }
            }
            WriteRealCell(r, res.sectionMaxShear[s], 10);
            WriteRealCell(r, res.headDeflection, 10);
            WriteRealCell(r, res.headRotation, 10);
            r.write(combo.name);
            EndLine(r);
        }
    }
    r.blank();
    // failures counts failing rows, not combinations, so one combination failing in two sections
    // adds 2.
    if (failures == 0)
        r.line("All LRFD load combinations have passed for all pile sections.");
    else
        r.line(edit::I0(failures) + " LRFD load combinations have failed.");
}

}  // namespace drovi
