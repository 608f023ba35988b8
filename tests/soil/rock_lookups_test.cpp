/*
 * Checks the rock look-ups on two weak rock layers. RQD is interpolated along the profile, with
 * its error codes. krm is read from the e50 values. The rock modulus comes from a layer's top and
 * bottom values, and a layer without thickness is an error. A required rock property must be above
 * zero. A failing look-up returns 0 and leaves a status code and a message in the report, so each
 * case builds a fresh fixture.
 */
#include "soil/rock_lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_run.h"

namespace drovi {
namespace {

using testing::TestRun;

// StrengthPoint carries RQD in rqd and krm in e50; cohesion is fixed at 500 for every point.
StrengthPoint rock(double rqd, double krm) {
    StrengthPoint p;
    p.cohesion = 500.0;
    p.rqd = rqd;
    p.e50 = krm;
    return p;
}

// Two weak rock layers, 0-100 and 100-200 in, on a pile of 200 in.
struct TwoRockLayers {
    TestRun t;
    // By default layer 1 runs from RQD 40 at 0 in to 60 at 100 in, and layer 2 from 80 to 90. The
    // krm values rise 0.0001, 0.0003, 0.0005, 0.0007 down the four points.
    TwoRockLayers(double rqdTop = 40.0, double rqdBottom = 60.0) {
        t.pile(200.0, 36.0);
        t.layer(SoilModel::WeakRock, 0.0, 100.0, rock(rqdTop, 0.0001), rock(rqdBottom, 0.0003), 0.08, 0.08);
        t.layer(SoilModel::WeakRock, 100.0, 200.0, rock(80.0, 0.0005), rock(90.0, 0.0007), 0.08, 0.08);
        // This overwrites layer 1's record with moduli 1000 at the top and 3000 at the bottom,
        // which rockModulusAtDepth interpolates: at 25 in, 1000 + 2000 * 25/100 = 1500.
        t.model().layers[1] = {SoilModel::WeakRock, 0.0, 100.0, 1000.0, 3000.0};
    }
};

TEST(RockLookups, RqdAlongTheProfile) {
    TwoRockLayers r;
    EXPECT_DOUBLE_EQ(rqdAtDepth(r.t.run, 50.0), 50.0);
    // At 100 in the layers meet, so the result is the mean of layer 1's bottom (60) and layer 2's
    // top (80).
    EXPECT_DOUBLE_EQ(rqdAtDepth(r.t.run, 100.0), 70.0);  // interface: the mean, also where the pile ends
    EXPECT_DOUBLE_EQ(rqdAtDepth(r.t.run, 200.0), 90.0);
    TwoRockLayers zero(40.0, 0.0);
    // With layer 1's bottom RQD set to 0, the value at the interface falls back to layer 2's top,
    // 80, instead of a mean of 40.
    EXPECT_DOUBLE_EQ(rqdAtDepth(zero.t.run, 100.0), 80.0);  // a value of 0 on one side gives the other
    EXPECT_FALSE(r.t.run.failed());
}

TEST(RockLookups, RqdErrors) {
    TwoRockLayers deep;
    // 250 in lies below the data, which ends at 200 in. The look-up returns 0 and sets status 131.
    EXPECT_EQ(rqdAtDepth(deep.t.run, 250.0), 0.0);
    EXPECT_EQ(deep.t.run.status.value(), 131);
    EXPECT_NE(deep.t.report().find("Problem:  The value for a pile station depth is   2.5000E+02\n"
                                   "This depth is below the deepest extent of the input data for\nRQD versus depth.\n"),
              std::string::npos)
        << deep.t.report();
    // RQD running from 40 to 120 gives 40 + 80 * 90/100 = 112 % at 90 in. That is above 100 %, so
    // the look-up returns 0 with status 149.
    TwoRockLayers outside(40.0, 120.0);
    EXPECT_EQ(rqdAtDepth(outside.t.run, 90.0), 0.0);
    EXPECT_EQ(outside.t.run.status.value(), 149);
    EXPECT_NE(outside.t.report().find("The interpolated value of RQD =   1.1200E+02 %\n"), std::string::npos);
}

TEST(RockLookups, KrmAlongTheProfile) {
    TwoRockLayers r;
    const AnalysisModel& m = r.t.model();
    // At 50 in, halfway between 0.0001 and 0.0003, the result is 0.0002.
    EXPECT_DOUBLE_EQ(krmAtDepth(m, 50.0), 0.0002);
    EXPECT_DOUBLE_EQ(krmAtDepth(m, 100.0), 0.0005);  // on the interface: the lower layer's top
    EXPECT_DOUBLE_EQ(krmAtDepth(m, 200.0), 0.0007);
    EXPECT_DOUBLE_EQ(krmAtDepth(m, 250.0), 0.0);
    // m is a reference to the same model, so the shorter pile is seen by the next call. The tip at
    // 100 in then takes layer 1's bottom value rather than layer 2's top.
    r.t.model().pileLength = 100.0;
    EXPECT_DOUBLE_EQ(krmAtDepth(m, 100.0), 0.0003);  // at the pile tip: the upper layer's bottom
}

TEST(RockLookups, RockModulusAndLayersWithoutThickness) {
    TwoRockLayers r;
    EXPECT_DOUBLE_EQ(rockModulusAtDepth(r.t.run, 1, 25.0), 1500.0);
    for (SoilModel model : {SoilModel::WeakRock, SoilModel::MassiveRock}) {
        TwoRockLayers flat;
        // Layer 2 is given equal top and bottom at 100 in. Both rock models end with status 220,
        // but their message texts differ.
        flat.t.model().layers[2] = {model, 100.0, 100.0, 1000.0, 2000.0};
        EXPECT_EQ(rockModulusAtDepth(flat.t.run, 2, 100.0), 0.0);
        EXPECT_EQ(flat.t.run.status.value(), 220);
        const std::string report = flat.t.report();
        // The run is ended first, then the message follows.
        const auto ended = report.find("Drovi ended prematurely due to runtime error number RUN00020");
        const auto message = report.find(model == SoilModel::WeakRock
                                             ? "Problem:  The top and bottom elevations for weak rock layer are equal."
                                             : "          The top and bottom elevations for layer 2 =   1.0000E+02\n");
        EXPECT_NE(message, std::string::npos) << report;
        // The premature-end line must come before the problem text in the report.
        EXPECT_LT(ended, message);
    }
}

TEST(RockLookups, RequiredPropertiesAboveZero) {
    TwoRockLayers r;
    // The property passes only when both the top and bottom values are above zero. A bottom of 0.0
    // fails with status 178, and the identical message goes to both the log and the report.
    EXPECT_TRUE(RequireRockProperty(r.t.run, 1, "weak rock", "initial rock mass modulus Eir", 1.0, 2.0));
    EXPECT_FALSE(RequireRockProperty(r.t.run, 2, "weak rock", "initial rock mass modulus Eir", 1.0, 0.0));
    EXPECT_EQ(r.t.run.status.value(), 178);
    const std::string expected =
        "**** Input Data Error No. 78 ****\n\n"
        "Problem:  The initial rock mass modulus Eir of layer 2 (weak rock)\n"
        "          is zero or negative at the top or the bottom of the layer:\n"
        "          top =   1.0000E+00, bottom =   0.0000E+00.\n"
        "          The weak rock criteria have no default for it.\n\n"
        "Solution: Enter a value above zero at the top and the bottom of layer 2.\n\n";
    EXPECT_EQ(r.t.log(), expected);
    EXPECT_NE(r.t.report().find(expected), std::string::npos);
}

}  // namespace
}  // namespace drovi
