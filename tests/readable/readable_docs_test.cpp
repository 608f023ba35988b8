// The committed schema and reference are what the field table makes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "readable/readable_format.h"
#include "section/geometry/strand_table.h"

namespace drovi {
namespace {

// Reads the whole file in binary, so line endings count in the comparison; a file that cannot be
// opened gives an empty string and fails the comparison.
std::string Committed(const char* name) {
    std::ifstream in(std::string(DROVI_SOURCE_DIR) + "/docs/input/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Appended to each failure message below, so a stale committed document says how to bring it back
// in line.
constexpr const char* kRegenerate =
    "\nThe field table changed: regenerate with `build/drovi_readable_docs --write docs/input` and commit.";

TEST(ReadableDocs, CommittedSchemaAndReferenceAreWhatTheFieldTableMakes) {
    // EXPECT_TRUE on == prints only the short message on a mismatch, not both whole documents.
    EXPECT_TRUE(Committed("drovi-input.schema.json") == GenerateJsonSchema())
        << "docs/input/drovi-input.schema.json differs" << kRegenerate;
    EXPECT_TRUE(Committed("reference.md") == GenerateInputReference())
        << "docs/input/reference.md differs" << kRegenerate;
}

TEST(ReadableDocs, ReferenceNamesEveryCodeOfTheCurrentFormat) {
    const std::string ref = GenerateInputReference();
    // Each name is searched with its backticks, so it must appear as a code span.
    for (const char* name : {"`drilled_shaft_with_casing`", "`micropile`", "`user_ei`", "`soft_clay`", "`massive_rock`",
                             "`shear_and_rotational_stiffness`", "`special`", "`embedded_pole`", "`bars_per_bundle`",
                             "`length_study`", "`printed_py_depths`"})
        EXPECT_NE(ref.find(name), std::string::npos) << name;
}

// The strand sizes the reference lists are the engine's own.
TEST(ReadableDocs, ReferenceStrandSizesAreTheEnginesTable) {
    const std::string ref = GenerateInputReference();
    // Rows are searched from this heading on, so an earlier matching label is never taken.
    const auto table = ref.find("Strand size codes by grade");
    ASSERT_NE(table, std::string::npos);
    // rows[g] is the label cell of grade g; the two smooth grades share one label, so both are
    // checked against its first row after the heading.
    const char* rows[] = {"| `pci_250` |",
                          "| `pci_270` |",
                          "| `pci_300` |",
                          "| `smooth_145_ksi`, `smooth_160_ksi` |",
                          "| `smooth_145_ksi`, `smooth_160_ksi` |",
                          "| `deformed_bars` |"};
    for (int grade = 0; grade < kStrandGrades; ++grade) {
        const auto at = ref.find(rows[grade], table);
        ASSERT_NE(at, std::string::npos) << grade;
        // The text after the label up to the line end, split on '|', gives one cell per size code
        // in order, the first being size 0.
        std::istringstream row(ref.substr(at + std::string(rows[grade]).size(),
                                          ref.find('\n', at) - at - std::string(rows[grade]).size()));
        std::string cell;
        for (int size = 0; std::getline(row, cell, '|') && size < 8; ++size) {
            const StrandSize* z = FindStrandSize(grade, size);
            double d = 0, a = 0;
            // A cell counts as listed only if it reads as two numbers split by a slash, diameter
            // then area; any other cell must be a size the engine lacks.
            const bool listed = std::sscanf(cell.c_str(), " %lf / %lf", &d, &a) == 2;
            ASSERT_EQ(listed, z != nullptr) << "grade " << grade << " size " << size << ": " << cell;
            if (!z) continue;
            EXPECT_EQ(static_cast<float>(d), static_cast<float>(z->diameter)) << grade << " " << size;
            EXPECT_EQ(static_cast<float>(a), static_cast<float>(z->area)) << grade << " " << size;
        }
    }
}

}  // namespace
}  // namespace drovi
