// The committed schema and reference are what the field table makes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "readable/readable_format.h"

namespace drovi {
namespace {

std::string Committed(const char* name) {
    std::ifstream in(std::string(DROVI_SOURCE_DIR) + "/docs/input/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

constexpr const char* kRegenerate =
    "\nThe field table changed: regenerate with `build/drovi_readable_docs --write docs/input` and commit.";

TEST(ReadableDocs, CommittedSchemaAndReferenceAreWhatTheFieldTableMakes) {
    EXPECT_TRUE(Committed("drovi-input.schema.json") == GenerateJsonSchema())
        << "docs/input/drovi-input.schema.json differs" << kRegenerate;
    EXPECT_TRUE(Committed("reference.md") == GenerateInputReference())
        << "docs/input/reference.md differs" << kRegenerate;
}

TEST(ReadableDocs, ReferenceNamesEveryCodeOfTheCurrentFormat) {
    const std::string ref = GenerateInputReference();
    for (const char* name : {"`drilled_shaft_with_casing`", "`micropile`", "`user_ei`", "`soft_clay`", "`massive_rock`",
                             "`shear_and_rotational_stiffness`", "`special`", "`embedded_pole`", "`bars_per_bundle`",
                             "`length_study`", "`printed_py_depths`"})
        EXPECT_NE(ref.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace drovi
