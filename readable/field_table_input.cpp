// The field table of the readable input, continued (a data table): the
// options, the soil, the loads and the optional blocks, and the whole input.
#include <algorithm>
#include <cmath>

#include "readable/field_binding.h"

namespace drovi::readable {

// The section block comes from a function rather than a constant of this file, so `sections` in
// kPileFields takes its address through the returned reference (`&SectionBlock()`).
const Block& SectionBlock();

namespace {

// Codes 1 to 3 are stored in `options.unitSystem` through the root `units` field. The input names
// the choice, and ChoiceByName turns the name into its code.
constexpr Choice kUnitChoices[] = {
    {"USCS", 1, "US customary units: feet, inches, pounds"},
    {"SI", 2, "SI units: metres, millimetres, kilonewtons"},
    {"GENERAL", 3, "any consistent units, taken as given"},
};

// Codes 3 and 2 rather than 0 and 1. The `analysis` field's default of 3 therefore selects
// `pile_response` when the field is left out.
constexpr Choice kAnalysisChoices[] = {
    {"pile_response", 3, "pile response with nonlinear bending stiffness (\"ComputeEIOnly NO\")"},
    {"section_capacity_only", 2, "section tables and moment capacities only (\"ComputeEIOnly YES\")"},
};

// These codes are the discriminator of the options block. `cyclic` gives code 1 and Bit(1) = 2,
// which meets `cycles`' required mask, so `cycles` must be given. `static` gives Bit(0) = 1, which
// misses it, so the default applies.
constexpr Choice kLoadingChoices[] = {
    {"static", 0, "static loading (\"STATIC\")"},
    {"cyclic", 1, "cyclic loading (\"CYCLIC\"), `cycles` times"},
};

// Code 0 stands for both the off switch and the absence of a code. The `interaction` getter and
// setter split it into `computeInteraction` and `interactionCode`.
constexpr Choice kInteractionChoices[] = {
    {"none", 0, "no interaction diagram (\"ComputeInteraction NO\")"},
    {"aashto", 1, "interaction diagram by AASHTO (\"AASHTO\")"},
    {"aci318", 2, "interaction diagram by ACI 318 (\"ACI318\")"},
    {"eurocode2", 3, "interaction diagram by Eurocode 2 (\"Eurocode2\")"},
};

// The soil model codes 1 to 16 are the discriminator of `soil.layers[]`. The masks below (kClays,
// kWithK, kRocks and the Bit/Bits sets in kLayerFields) are built from these codes, and Bit gives
// each code its own bit below 32.
constexpr Choice kSoilModels[] = {
    {"soft_clay", 1, "soft clay (Matlock)"},
    {"stiff_clay_with_free_water", 2, "stiff clay with free water"},
    {"stiff_clay_without_free_water", 3, "stiff clay without free water"},
    {"stiff_clay_without_free_water_with_k", 4, "stiff clay without free water, using k"},
    {"reese_sand", 5, "sand (Reese et al.)"},
    {"api_sand", 6, "API sand"},
    {"liquefied_sand", 7, "liquefied sand"},
    {"weak_rock", 8, "weak rock"},
    {"vuggy_limestone", 9, "vuggy limestone (strong rock)"},
    {"piedmont_residual", 10, "Piedmont residual soil"},
    {"cemented_silt", 11, "cemented silt with cohesion and friction"},
    {"loess", 12, "loess"},
    {"elastic_subgrade", 13, "elastic subgrade"},
    {"user_py", 14, "user-input p-y curves"},
    {"frozen_soil", 15, "frozen soil"},
    {"massive_rock", 16, "massive rock"},
};

// The code only says which test a layer uses. All four test values are allowed for Piedmont
// residual soil (code 10) and none is required, because each has a default.
constexpr Choice kFieldTests[] = {
    {"spt", 1, "SPT: uses `spt_blow_count`"},
    {"cpt", 2, "CPT: uses `cone_tip_resistance`"},
    {"dmt", 3, "DMT: uses `dilatometer_modulus`"},
    {"pmt", 4, "PMT: uses `pressuremeter_modulus`"},
};

// Head conditions 1 to 5 are the discriminator of `loads[]`. Each code allows exactly two of the
// condition fields. One goes to condition1 (`shear` or `deflection`) and one to condition2
// (`moment`, `slope` or `rotational_stiffness`). Code 3, for example, selects `shear` and
// `rotational_stiffness`.
constexpr Choice kHeadConditions[] = {
    {"shear_and_moment", 1, "`shear` and `moment` at the pile head"},
    {"shear_and_slope", 2, "`shear` and `slope` (relative to the pile batter)"},
    {"shear_and_rotational_stiffness", 3, "`shear` and `rotational_stiffness`"},
    {"deflection_and_moment", 4, "`deflection` and `moment`"},
    {"deflection_and_slope", 5, "`deflection` and `slope`"},
};

// The load type codes 1 to 13 follow the same order as the FACTOR entries below. As a result, a
// type's code is also its index into a combination's `factor` array.
constexpr Choice kLrfdLoadTypes[] = {
    {"dead", 1, "Dead Load (DL)"},        {"live", 2, "Live Load (LL)"},
    {"earthquake", 3, "Earthquake (EQ)"}, {"impact", 4, "Impact Load (IM)"},
    {"wind", 5, "Wind Load (W)"},         {"water", 6, "Water Load (HW)"},
    {"ice", 7, "Ice Load (Ice)"},         {"horizontal_soil", 8, "Horizontal soil (Hs)"},
    {"live_roof", 9, "Live Roof (Lr)"},   {"rain", 10, "Rain Load (Rn)"},
    {"snow", 11, "Snow Load (Sn)"},       {"temperature", 12, "Temperature (Tm)"},
    {"special", 13, "Special (Sp)"},
};

// ---- options -----------------------------------------------------------

const Field kOptionFields[] = {
    {.key = "analysis",
     .kind = Kind::Name,
     .description = "what the run computes",
     .record = "OPTIONS record 7: \"ComputeEIOnly YES|NO\"",
     .hasDefault = true,
     .defaultValue = 3,
     .choices = kAnalysisChoices,
     BIND(m.options.analysisType)},
    {.key = "loading",
     .kind = Kind::Name,
     .description = "static or cyclic loading of the p-y curves",
     .record = "OPTIONS record 8, columns 9-14",
     .hasDefault = true,
     .choices = kLoadingChoices,
     BIND(m.options.cyclic)},
    {.key = "cycles",
     .kind = Kind::Number,
     .description = "number of cycles of cyclic loading",
     .record = "OPTIONS record 8, columns 15-20",
     .required = Bit(1),
     .hasDefault = true,
     .min = 0,
     BIND(m.options.numberOfCycles)},
    {.key = "max_iterations",
     .kind = Kind::Integer,
     .description = "iteration limit of the nonlinear solution",
     .record = "OPTIONS record 9, value 2",
     .required = ~0u,
     .min = 30,
     .max = 1000,
     BIND(m.options.maxIterations)},
    {.key = "max_deflection",
     .kind = Kind::Number,
     .description = "largest allowed pile-head deflection",
     .record = "OPTIONS record 10, value 2",
     .units = kDeflection,
     .required = ~0u,
     .min = 0,
     .minOpen = true,
     BIND(m.options.maxDeflection)},
    {.key = "tolerance",
     .kind = Kind::Number,
     .description = "deflection tolerance for convergence (USCS 1e-10 to 0.1 in, SI 2.5e-12 to 0.00254 m)",
     .record = "OPTIONS record 11, value 2",
     .units = kDeflection,
     .required = ~0u,
     .min = 0,
     .minOpen = true,
     BIND(m.options.convergenceTolerance)},
    {.key = "increments",
     .kind = Kind::Integer,
     .description = "number of equal increments of the pile",
     .record = "OPTIONS record 12, value 2",
     .required = ~0u,
     .min = 40,
     .max = 500,
     BIND(m.options.pileIncrements)},
    {.key = "print_increment",
     .kind = Kind::Integer,
     .description = "print every n-th node in the report",
     .record = "OPTIONS record 14, value 2",
     .required = ~0u,
     .min = 0,
     BIND(m.options.printIncrement)},
    {.key = "summary_only",
     .kind = Kind::Boolean,
     .description = "report only the summary tables",
     .record = "OPTIONS record 13: \"PrintSummaryOnly YES|NO\"",
     .hasDefault = true,
     BIND(m.options.printSummaryOnly)},
    {.key = "use_lrfd",
     .kind = Kind::Boolean,
     .description = "analyse the LRFD combinations of `lrfd` instead of `loads`",
     .record = "OPTIONS record 2: \"UseLRFD YES|NO\"",
     .hasDefault = true,
     BIND(m.options.useLRFD)},
    {.key = "stiffness_matrix",
     .kind = Kind::Boolean,
     .description = "compute the pile-head stiffness matrix",
     .record = "OPTIONS record 3: \"ComputeKmatrix YES|NO\"",
     .hasDefault = true,
     BIND(m.options.computeKmatrix)},
    {.key = "use_tip_shear",
     .kind = Kind::Boolean,
     .description = "the tip-shear option as recorded (tip shear acts whenever `tip_shear` has points)",
     .record = "OPTIONS record 4: \"UseTipShear YES|NO\"",
     .hasDefault = true,
     BIND(m.options.useTipShear)},
    {.key = "use_soil_movement",
     .kind = Kind::Boolean,
     .description = "the soil moves as `soil_movements` gives",
     .record = "OPTIONS record 5: \"UseSoilMovement YES|NO\"",
     .hasDefault = true,
     BIND(m.options.useSoilMovement)},
    {.key = "use_py_modifiers",
     .kind = Kind::Boolean,
     .description = "apply the p-y modifiers of `py_modifiers`",
     .record = "OPTIONS record 6: \"UsePYModifiers YES|NO\"",
     .hasDefault = true,
     .get = [](const AnalysisModel& m, const Index&) { return m.options.usePYModifiers ? 1.0 : 0.0; },
     .set =
         [](AnalysisModel& m, const Index&, double v) {
             // Any nonzero value counts as true, so 1.0 from a Boolean read turns the option on.
             m.options.usePYModifiers = v != 0.0;
             // The py_modifiers presence test below recognises this lone count of 1 with an
             // all-zero point. It then treats it as the option alone and writes no `py_modifiers`
             // list.
             m.pyModifierCount = v != 0.0 ? 1 : 0;  // until `py_modifiers` gives its points
         }},
    {.key = "print_py_curves",
     .kind = Kind::Boolean,
     .description = "print p-y curves at `printed_py_depths`",
     .record = "OPTIONS record 15: \"PrintPYCurves YES|NO\"",
     .hasDefault = true,
     BIND(m.options.printPYCurves)},
    {.key = "interaction",
     .kind = Kind::Name,
     .description = "interaction diagram and its code",
     .record = "OPTIONS record 16 \"ComputeInteraction YES|NO\" and record 16a",
     .hasDefault = true,
     .choices = kInteractionChoices,
     .get =
         [](const AnalysisModel& m, const Index&) {
             // When `computeInteraction` is off, the getter reports 0 (`none`) whatever
             // `interactionCode` holds. A leftover code therefore never reaches the written input.
             return m.options.computeInteraction ? static_cast<double>(m.options.interactionCode) : 0.0;
         },
     .set =
         [](AnalysisModel& m, const Index&, double v) {
             // A single code drives both members. `aci318` gives v = 2, which sets the flag and
             // stores code 2. `none` gives v = 0, which clears the flag and stores code 0.
             m.options.computeInteraction = v != 0.0;
             // The code is stored even when it is 0, so reading `none` also clears any earlier
             // code.
             m.options.interactionCode = static_cast<int>(v);
         }},
};
// The discriminator is `loading`, so every `when` and `required` mask in kOptionFields is read
// against the loading code (0 static, 1 cyclic). A mask of ~0u means the field is required under
// both codes.
const Block kOptionsBlock{"options", "how the run analyses and what it prints", "loading", kOptionFields};

// ---- soil --------------------------------------------------------------

constexpr std::uint32_t kClays = Bits(1, 2, 3, 4);
constexpr std::uint32_t kStiffClays = Bits(2, 3, 4);
// The models whose layers may give `k`: stiff clay with free water, stiff clay without free water
// using k, both sands and cemented silt.
constexpr std::uint32_t kWithK = Bits(2, 4, 5, 6, 11);
// Weak rock, vuggy limestone and massive rock. Each of these needs `uniaxial_strength`.
constexpr std::uint32_t kRocks = Bits(8, 9, 16);
// Under every model, a layer value may be given as one number or as a [top, bottom] pair.
constexpr std::uint32_t kEveryPair = ~0u;

// Layers are numbered from 1, and each has two points in the profile and strength arrays: its top
// at 2n-1 and its bottom at 2n. Layer 1 uses points 1 and 2, and layer 3 uses points 5 and 6. This
// is why the soil `layers` count sets the point counts to twice the layer count.
#define TOP_BOTTOM(field) x.side == 0 ? m.field[2 * x.item - 1] : m.field[2 * x.item]
// Unit weight is kept on the unit-weight profile point of the indexed side, not on the layer
// itself.
#define POINT_UW (TOP_BOTTOM(unitWeightPoints)).unitWeight
// Several keys share one member of the strength point. `cohesion` and `uniaxial_strength` both
// fill `cohesion`, and `e50` and `krm` both fill `e50`. The layer's model decides through the
// `when` masks which key may be given.
#define POINT(member) (TOP_BOTTOM(strengthPoints)).member

// Each user p-y point is [y, p], with y in deflection units and p in line-load units.
constexpr Column kPyColumns[] = {{"y", kDeflection}, {"p", kLineLoad}};

// User p-y curves use the same 2n-1 / 2n numbering as the profile points, with side 0 for the top
// curve and side 1 for the bottom, and each point is a row. setCount also copies the curve's depth
// from the layer's current top or bottom depth, so `top` and `bottom` must already be in the
// model. Both come earlier in kLayerFields.
#define PY_CURVE(side)                                                                            \
    BIND((x.col == 0 ? m.userPyCurves[2 * x.item - 1 + (side)].points[x.row].y                    \
                     : m.userPyCurves[2 * x.item - 1 + (side)].points[x.row].p)),                 \
        .slot = &Index::row, .minCount = 0, .maxCount = kMaxUserPyPoints,                         \
        .getCount =                                                                               \
            [](const AnalysisModel& m, const Index& x) {                                          \
                return static_cast<double>(m.userPyCurves[2 * x.item - 1 + (side)].pointCount);   \
            },                                                                                    \
        .setCount =                                                                               \
            [](AnalysisModel& m, const Index& x, double v) {                                      \
                UserPyCurve& c = m.userPyCurves[2 * x.item - 1 + (side)];                         \
                c.pointCount = static_cast<int>(v);                                               \
                c.depth = (side) == 0 ? m.layers[x.item].topDepth : m.layers[x.item].bottomDepth; \
            },                                                                                    \
        .columns = kPyColumns

// These fields are selected by the layer's `model` code. Fields with `when` = 0 (`model`, `top`,
// `bottom`) belong to every layer.
const Field kLayerFields[] = {
    {.key = "model",
     .kind = Kind::Name,
     .description = "p-y criterion of the layer",
     .record = "SOIL LAYERS: layer record, value 1",
     .required = ~0u,
     .choices = kSoilModels,
     BIND(m.layers[x.item].model)},
    {.key = "top",
     .kind = Kind::Number,
     .description = "depth of the top of the layer below the pile head",
     .record = "SOIL LAYERS: layer record, value 2",
     .units = kLength,
     .required = ~0u,
     .get = [](const AnalysisModel& m, const Index& x) { return m.layers[x.item].topDepth; },
     .set =
         [](AnalysisModel& m, const Index& x, double v) {
             // The top depth is copied into the layer's top profile point and top strength point
             // (index 2n-1). This keeps those arrays in step with the layers: top = 5 on layer 2
             // sets point 3 of both arrays to 5.
             m.layers[x.item].topDepth = v;
             m.unitWeightPoints[2 * x.item - 1].profileDepth = v;
             m.strengthPoints[2 * x.item - 1].strengthDepth = v;
             // Only the first layer's top sets the ground surface depth.
             if (x.item == 1) m.groundSurfaceDepth = v;
         }},
    {.key = "bottom",
     .kind = Kind::Number,
     .description = "depth of the bottom of the layer below the pile head",
     .record = "SOIL LAYERS: layer record, value 3",
     .units = kLength,
     .required = ~0u,
     .get = [](const AnalysisModel& m, const Index& x) { return m.layers[x.item].bottomDepth; },
     .set =
         [](AnalysisModel& m, const Index& x, double v) {
             // The bottom depth goes to the layer's bottom points (index 2n). With the top setter,
             // each of the 2·layerCount points gets a depth.
             m.layers[x.item].bottomDepth = v;
             m.unitWeightPoints[2 * x.item].profileDepth = v;
             m.strengthPoints[2 * x.item].strengthDepth = v;
         }},
    {.key = "unit_weight",
     .kind = Kind::Number,
     .description = "effective unit weight [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 1",
     .units = kUnitWeight,
     .when = ~Bit(15),
     .required = ~Bit(15),
     .pairWhen = kEveryPair,
     .min = 0,
     BIND(POINT_UW)},
    {.key = "cohesion",
     .kind = Kind::Number,
     .description = "undrained shear strength or cohesion [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 2",
     .units = kCohesion,
     .when = kClays | Bit(11),
     .required = kClays | Bit(11),
     .pairWhen = kEveryPair,
     .min = 0,
     BIND(POINT(cohesion))},
    {.key = "uniaxial_strength",
     .kind = Kind::Number,
     .description = "uniaxial compressive strength of the rock",
     .record = "SOIL LAYERS: top and bottom records, value 2",
     .units = kStress,
     .when = kRocks,
     .required = kRocks,
     .pairWhen = kEveryPair,
     .min = 0,
     BIND(POINT(cohesion))},
    {.key = "friction_angle",
     .kind = Kind::Number,
     .description = "angle of internal friction [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 2 (cemented silt: 3)",
     .units = kAngle,
     .when = Bits(5, 6, 11),
     .required = Bits(5, 6, 11),
     .pairWhen = kEveryPair,
     .min = 0,
     .max = 90,
     .maxOpen = true,
     BIND(POINT(frictionAngle))},
    {.key = "e50",
     .kind = Kind::Number,
     .description = "strain at 50 % of the maximum stress [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 3 (cemented silt: 5)",
     .when = kClays | Bit(11),
     .required = Bits(1, 11),
     .pairWhen = kEveryPair,
     .hasDefault = true,
     .defaultNote = "0 or left out (stiff clays): the criterion's default from the strength",
     .min = 0,
     BIND(POINT(e50))},
    {.key = "k",
     .kind = Kind::Number,
     .description = "p-y subgrade modulus k [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 4 (sands: 3)",
     .units = kModulusK,
     .when = kWithK,
     .pairWhen = kEveryPair,
     .hasDefault = true,
     .defaultNote = "0 or left out: the criterion's default from the strength",
     .min = 0,
     BIND((x.side == 0 ? m.layers[x.item].kTop : m.layers[x.item].kBottom))},
    {.key = "rock_mass_modulus",
     .kind = Kind::Number,
     .description = "initial modulus of the rock mass [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 3",
     .units = kStress,
     .when = Bits(8, 16),
     .required = Bits(8, 16),
     .pairWhen = kEveryPair,
     .min = 0,
     BIND((x.side == 0 ? m.layers[x.item].kTop : m.layers[x.item].kBottom))},
    {.key = "rqd",
     .kind = Kind::Number,
     .description = "rock quality designation [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 4",
     .units = kPercent,
     .when = Bit(8),
     .required = Bit(8),
     .pairWhen = kEveryPair,
     .min = 0,
     .max = 100,
     BIND(POINT(rqd))},
    {.key = "krm",
     .kind = Kind::Number,
     .description = "strain factor krm of weak rock [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 5",
     .when = Bit(8),
     .required = Bit(8),
     .pairWhen = kEveryPair,
     .min = 0,
     BIND(POINT(e50))},
    {.key = "field_test",
     .kind = Kind::Name,
     .description = "field test whose value is used [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 2",
     .when = Bit(10),
     .required = Bit(10),
     .pairWhen = kEveryPair,
     .choices = kFieldTests,
     BIND(POINT(fieldTest))},
    {.key = "spt_blow_count",
     .kind = Kind::Number,
     .description = "SPT blow count N60 [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 3",
     .units = kBlows,
     .when = Bit(10),
     .pairWhen = kEveryPair,
     .hasDefault = true,
     .min = 0,
     BIND(POINT(blowCountN60))},
    {.key = "cone_tip_resistance",
     .kind = Kind::Number,
     .description = "CPT cone tip resistance [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 4 (loess: 2)",
     .units = kStress,
     .when = Bits(10, 12),
     .required = Bit(12),
     .pairWhen = kEveryPair,
     .hasDefault = true,
     .min = 0,
     BIND(POINT(coneTipResistance))},
    {.key = "dilatometer_modulus",
     .kind = Kind::Number,
     .description = "DMT modulus [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 5",
     .units = kStress,
     .when = Bit(10),
     .pairWhen = kEveryPair,
     .hasDefault = true,
     .min = 0,
     BIND(POINT(dilatometerModulus))},
    {.key = "pressuremeter_modulus",
     .kind = Kind::Number,
     .description = "PMT modulus [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 6",
     .units = kStress,
     .when = Bit(10),
     .pairWhen = kEveryPair,
     .hasDefault = true,
     .min = 0,
     BIND(POINT(pressuremeterModulus))},
    {.key = "subgrade_modulus",
     .kind = Kind::Number,
     .description = "elastic subgrade modulus [top, bottom]",
     .record = "SOIL LAYERS: top and bottom records, value 2",
     .units = kModulusK,
     .when = Bit(13),
     .required = Bit(13),
     .pairWhen = kEveryPair,
     .min = 0,
     BIND(POINT(subgradeModulus))},
    {.key = "py_curve_top",
     .kind = Kind::Tuples,
     .description = "p-y curve at the top of the layer, points [y, p]",
     .record = "SOIL LAYERS, user p-y: top record (unit weight, count), then the points",
     .when = Bit(14),
     .required = Bit(14),
     PY_CURVE(0)},
    {.key = "py_curve_bottom",
     .kind = Kind::Tuples,
     .description = "p-y curve at the bottom of the layer, points [y, p]",
     .record = "SOIL LAYERS, user p-y: bottom record (unit weight, count), then the points",
     .when = Bit(14),
     .required = Bit(14),
     PY_CURVE(1)},
};
// The layer's `model` field is the discriminator, so its code selects among kLayerFields.
const Block kLayerBlock{"soil.layers[]", "one soil layer, from the top down", "model", kLayerFields};

// ---- pile and soil -----------------------------------------------------

const Field kPileFields[] = {
    {.key = "sections",
     .kind = Kind::List,
     .description = "the sections from the pile head down",
     .record = "SECTIONS: count, then each section",
     .required = ~0u,
     .child = &SectionBlock(),
     .slot = &Index::item,
     .minCount = 1,
     .maxCount = kMaxSections,
     .getCount = [](const AnalysisModel& m, const Index&) { return static_cast<double>(m.sectionCount); },
     .setCount =
         [](AnalysisModel& m, const Index&, double v) {
             // The section count from the list also sets the dimension point count.
             m.sectionCount = static_cast<int>(v);
             // The dimension point count is kept at two per section: 3 sections give 6 points.
             m.dimensionPointCount = 2 * m.sectionCount;
         }},
};
// The block has no discriminator, so its one field is read under any code.
const Block kPileBlock{"pile", "the pile as a stack of sections", "", kPileFields};

// The upper bound is kMaxLayersCurrentFormat, and at least one layer is required when `soil` is
// given.
const Field kSoilFields[] = {
    {.key = "layers",
     .kind = Kind::List,
     .description = "the soil layers from the top down",
     .record = "SOIL LAYERS: count, then each layer",
     .required = ~0u,
     .child = &kLayerBlock,
     .slot = &Index::item,
     .minCount = 1,
     .maxCount = kMaxLayersCurrentFormat,
     .getCount = [](const AnalysisModel& m, const Index&) { return static_cast<double>(m.layerCount); },
     .setCount =
         [](AnalysisModel& m, const Index&, double v) {
             // The layer count also fixes how many profile and strength points exist.
             m.layerCount = static_cast<int>(v);
             // There are two points per layer, top and bottom, matching the TOP_BOTTOM indices 1
             // to 2n. 4 layers give 8 profile points and 8 strength points.
             m.profilePointCount = m.strengthPointCount = 2 * m.layerCount;
         }},
};
// The root `soil` field is present only when layerCount > 0, so a run without layers writes no
// soil block.
const Block kSoilBlock{"soil", "the soil profile as a stack of layers", "", kSoilFields};

// ---- loads -------------------------------------------------------------

const Field kLoadFields[] = {
    {.key = "head",
     .kind = Kind::Name,
     .description = "the two conditions at the pile head",
     .record = "LOADING: load case record, value 2",
     .required = ~0u,
     .choices = kHeadConditions,
     BIND(m.loads[x.item].type)},
    {.key = "shear",
     .kind = Kind::Number,
     .description = "lateral shear force at the pile head",
     .record = "LOADING: load case record, value 3",
     .units = kForce,
     .when = Bits(1, 2, 3),
     .required = Bits(1, 2, 3),
     BIND(m.loads[x.item].condition1)},
    {.key = "deflection",
     .kind = Kind::Number,
     .description = "lateral deflection of the pile head",
     .record = "LOADING: load case record, value 3",
     .units = kDeflection,
     .when = Bits(4, 5),
     .required = Bits(4, 5),
     BIND(m.loads[x.item].condition1)},
    {.key = "moment",
     .kind = Kind::Number,
     .description = "bending moment at the pile head",
     .record = "LOADING: load case record, value 4",
     .units = kMoment,
     .when = Bits(1, 4),
     .required = Bits(1, 4),
     BIND(m.loads[x.item].condition2)},
    {.key = "slope",
     .kind = Kind::Number,
     .description = "slope of the pile head, relative to the pile batter",
     .record = "LOADING: load case record, value 4",
     .units = kSlope,
     .when = Bits(2, 5),
     .required = Bits(2, 5),
     BIND(m.loads[x.item].condition2)},
    {.key = "rotational_stiffness",
     .kind = Kind::Number,
     .description = "rotational restraint of the pile head",
     .record = "LOADING: load case record, value 4",
     .units = kRotational,
     .when = Bit(3),
     .required = Bit(3),
     BIND(m.loads[x.item].condition2)},
    {.key = "axial_thrust",
     .kind = Kind::Number,
     .description = "axial thrust on the pile head",
     .record = "LOADING: load case record, value 5",
     .units = kForce,
     .hasDefault = true,
     BIND(m.loads[x.item].axialThrust)},
    {.key = "length_study",
     .kind = Kind::Boolean,
     .description = "also compute the pile-head deflection against embedment length",
     .record = "LOADING: load case record, value 6 (1 = no, other = yes)",
     .hasDefault = true,
     BIND(m.loads[x.item].computeLengthVsDeflection)},
};
// The `head` code selects which two condition fields a load case takes.
const Block kLoadBlock{"loads[]", "one pile-head load case", "head", kLoadFields};

// Columns are [depth, intensity] for the root distributed load.
constexpr Column kDistributedColumns[] = {{"depth", kLength}, {"intensity", kLineLoad}};
// Columns are [displacement, shear] for the tip-shear curve.
constexpr Column kTipShearColumns[] = {{"displacement", kDeflection}, {"shear", kForce}};
// The two multipliers have empty units, so UnitIn gives "" for them in every system.
constexpr Column kModifierColumns[] = {{"depth", kLength}, {"p_multiplier", {}}, {"y_multiplier", {}}};
// In SI, the movement is written in millimetres and stored in metres, as Scale::SiMillimetre
// states: 25 mm is stored as 0.025 m. The depth has no scale.
constexpr Column kMovementColumns[] = {{"depth", kLength}, {"movement", kMovement, Scale::SiMillimetre}};
// Columns are [depth, load] for an LRFD load's distributed points.
constexpr Column kLrfdDistributedColumns[] = {{"depth", kLength}, {"load", kLineLoad}};

// Both angles are written in degrees and stored in radians (Scale::Degrees). The open range (-90,
// 90) rejects ±90 themselves.
const Field kBatterFields[] = {
    {.key = "ground_slope",
     .kind = Kind::Number,
     .description = "slope angle of the ground surface",
     .record = "PILE BATTER AND SLOPE: record 1",
     .units = kAngle,
     .scale = Scale::Degrees,
     .hasDefault = true,
     .min = -90,
     .max = 90,
     .minOpen = true,
     .maxOpen = true,
     .get = [](const AnalysisModel& m, const Index&) { return m.groundSlope; },
     .set =
         [](AnalysisModel& m, const Index&, double v) {
             // `slopeMinusBatter` is recomputed from the stored values. This works whichever of
             // the two fields is set first.
             m.groundSlope = v;
             // If only `ground_slope` is given, `pileBatter` keeps whatever the model already
             // held.
             m.slopeMinusBatter = m.groundSlope - m.pileBatter;
         }},
    {.key = "pile_batter",
     .kind = Kind::Number,
     .description = "batter angle of the pile",
     .record = "PILE BATTER AND SLOPE: record 2",
     .units = kAngle,
     .scale = Scale::Degrees,
     .hasDefault = true,
     .min = -90,
     .max = 90,
     .minOpen = true,
     .maxOpen = true,
     .get = [](const AnalysisModel& m, const Index&) { return m.pileBatter; },
     .set =
         [](AnalysisModel& m, const Index&, double v) {
             // The batter setter mirrors the ground-slope setter, so the difference stays current
             // after either one.
             m.pileBatter = v;
             // After both are set, the difference reflects both inputs regardless of their order.
             m.slopeMinusBatter = m.groundSlope - m.pileBatter;
         }},
};
// The root `batter_and_slope` field is present only when either angle is nonzero. A level ground
// with a vertical pile leaves the block out.
const Block kBatterBlock{"batter_and_slope", "sloping ground and battered pile", "", kBatterFields};

// An LRFD load has no discriminator. The three forces default, and `distributed`, when given,
// needs at least 2 points.
const Field kLrfdLoadFields[] = {
    {.key = "type",
     .kind = Kind::Name,
     .description = "load type",
     .record = "LRFD LOADS: load record, value 2",
     .required = ~0u,
     .choices = kLrfdLoadTypes,
     BIND(m.lrfdLoads[x.item].type)},
    {.key = "shear",
     .kind = Kind::Number,
     .description = "horizontal force at the pile head",
     .record = "LRFD LOADS: load record, value 3",
     .units = kForce,
     .hasDefault = true,
     BIND(m.lrfdLoads[x.item].shear)},
    {.key = "moment",
     .kind = Kind::Number,
     .description = "moment at the pile head",
     .record = "LRFD LOADS: load record, value 4",
     .units = kMoment,
     .hasDefault = true,
     BIND(m.lrfdLoads[x.item].moment)},
    {.key = "axial",
     .kind = Kind::Number,
     .description = "axial force at the pile head",
     .record = "LRFD LOADS: load record, value 5",
     .units = kForce,
     .hasDefault = true,
     BIND(m.lrfdLoads[x.item].axial)},
    {.key = "distributed",
     .kind = Kind::Tuples,
     .description = "distributed lateral load, points [depth, load]",
     .record = "LRFD LOADS: load record value 6 (count), then the points",
     .defaultNote = "left out: none",
     BIND((x.col == 0 ? m.lrfdLoads[x.item].distributed[x.row].depth : m.lrfdLoads[x.item].distributed[x.row].value)),
     .slot = &Index::row,
     .minCount = 2,
     .maxCount = kMaxLrfdDistributedPoints,
     COUNT(m.lrfdLoads[x.item].distributedPointCount),
     .columns = kLrfdDistributedColumns},
};
// The path "lrfd.loads[]" names these as items of the `loads` list of the `lrfd` block.
const Block kLrfdLoadBlock{"lrfd.loads[]", "one unfactored LRFD load", "", kLrfdLoadFields};

// `k` is the value's position in the combination record; #k turns it into text for `.record`. The
// factor is stored at index k - 1. `wind` is FACTOR(..., 6, ...), which stores into factor[5], and
// 5 is also the code of the `wind` load type.
#define FACTOR(name, k, label)                                                                  \
    {                                                                                           \
        .key = name, .kind = Kind::Number, .description = "load factor of the " label " loads", \
        .record = "LRFD FACTORS AND CASES: combination record, value " #k, .hasDefault = true,  \
        BIND(m.lrfdCombinations[x.item].factor[k - 1])                                          \
    }
// There is one factor per LRFD load type, in the order of kLrfdLoadTypes, so factor indices 1 to
// 13 follow the type codes.
const Field kFactorFields[] = {
    FACTOR("dead", 2, "dead"),
    FACTOR("live", 3, "live"),
    FACTOR("earthquake", 4, "earthquake"),
    FACTOR("impact", 5, "impact"),
    FACTOR("wind", 6, "wind"),
    FACTOR("water", 7, "water"),
    FACTOR("ice", 8, "ice"),
    FACTOR("horizontal_soil", 9, "horizontal soil"),
    FACTOR("live_roof", 10, "live roof"),
    FACTOR("rain", 11, "rain"),
    FACTOR("snow", 12, "snow"),
    FACTOR("temperature", 13, "temperature"),
    FACTOR("special", 14, "special"),
};
// Every factor has a default, so a `factors` block may name only the load types a combination
// uses.
const Block kFactorBlock{"lrfd.combinations[].factors", "load factors by load type", "", kFactorFields};

// `factors` is a required nested block. `name` is text with a default, and the two resistance
// factors must be given, each at least 0.
const Field kCombinationFields[] = {
    {.key = "name",
     .kind = Kind::Text,
     .description = "name of the combination",
     .record = "LRFD FACTORS AND CASES: name record",
     .hasDefault = true,
     .getText = [](const AnalysisModel& m, const Index& x) { return m.lrfdCombinations[x.item].name; },
     .setText = [](AnalysisModel& m, const Index& x, const std::string& v) { m.lrfdCombinations[x.item].name = v; }},
    {.key = "factors",
     .kind = Kind::Block,
     .description = "load factors by load type (left out: 0)",
     .record = "LRFD FACTORS AND CASES: combination record, values 2-14",
     .required = ~0u,
     .child = &kFactorBlock},
    {.key = "flexure_factor",
     .kind = Kind::Number,
     .description = "structural resistance factor for flexure",
     .record = "LRFD FACTORS AND CASES: combination record, value 15",
     .required = ~0u,
     .min = 0,
     BIND(m.lrfdCombinations[x.item].flexureFactor)},
    {.key = "shear_factor",
     .kind = Kind::Number,
     .description = "structural resistance factor for shear",
     .record = "LRFD FACTORS AND CASES: combination record, value 16",
     .required = ~0u,
     .min = 0,
     BIND(m.lrfdCombinations[x.item].shearFactor)},
};
// Combinations are items of `lrfd.combinations`, each filling `lrfdCombinations[x.item]`.
const Block kCombinationBlock{"lrfd.combinations[]", "one factored load combination", "", kCombinationFields};

// Both lists are required once `lrfd` is given, each with at least one item.
const Field kLrfdFields[] = {
    {.key = "loads",
     .kind = Kind::List,
     .description = "the unfactored loads",
     .record = "LRFD LOADS: count, then each load",
     .required = ~0u,
     .child = &kLrfdLoadBlock,
     .slot = &Index::item,
     .minCount = 1,
     .maxCount = kMaxLrfdLoads,
     COUNT(m.lrfdLoadCount)},
    {.key = "combinations",
     .kind = Kind::List,
     .description = "the factored load combinations",
     .record = "LRFD FACTORS AND CASES: count, then each combination",
     .required = ~0u,
     .child = &kCombinationBlock,
     .slot = &Index::item,
     .minCount = 1,
     .maxCount = kMaxLrfdCombinations,
     COUNT(m.lrfdCombinationCount)},
};
// The root `lrfd` field counts as present when either list has items.
const Block kLrfdBlock{"lrfd", "LRFD loads and their factored combinations", "", kLrfdFields};

// ---- the whole input ---------------------------------------------------

const Field kRootFields[] = {
    {.key = "units",
     .kind = Kind::Name,
     .description = "the unit system of every value",
     .record = "OPTIONS record 1: \"Units USCS|SI|GENERAL\"",
     .required = ~0u,
     .choices = kUnitChoices,
     BIND(m.options.unitSystem)},
    {.key = "title",
     .kind = Kind::Lines,
     .description = "title of the problem, up to five lines",
     .record = "TITLE: five lines",
     .getText = [](const AnalysisModel& m, const Index& x) { return m.title[x.row]; },
     .setText = [](AnalysisModel& m, const Index& x, const std::string& v) { m.title[x.row] = v; },
     .slot = &Index::row,
     .minCount = 0,
     .maxCount = kTitleLines},
    {.key = "options",
     .kind = Kind::Block,
     .description = "options of the analysis",
     .record = "OPTIONS",
     .required = ~0u,
     .child = &kOptionsBlock},
    {.key = "pile",
     .kind = Kind::Block,
     .description = "the pile (every run needs it)",
     .record = "SECTIONS",
     .present = [](const AnalysisModel& m, const Index&) { return m.sectionCount > 0; },
     .child = &kPileBlock},
    {.key = "soil",
     .kind = Kind::Block,
     .description = "the soil (a lateral analysis needs layers down past the pile tip; options.analysis "
                    "section_capacity_only needs none)",
     .record = "SOIL LAYERS",
     .present = [](const AnalysisModel& m, const Index&) { return m.layerCount > 0; },
     .child = &kSoilBlock},
    {.key = "loads",
     .kind = Kind::List,
     .description = "the pile-head load cases (a lateral analysis needs one at least, or the combinations of `lrfd` "
                    "with options.use_lrfd; section_capacity_only takes the thrusts of the section tables from them or "
                    "from `axial_thrusts`)",
     .record = "LOADING: count, then one record per load case",
     .present = [](const AnalysisModel& m,
                   const Index&) { return m.loadCount > 0 && m.loads[1].type != PileHeadType{}; },
     .child = &kLoadBlock,
     .slot = &Index::item,
     .minCount = 0,
     .maxCount = kMaxLoadCases,
     .getCount =
         [](const AnalysisModel& m, const Index&) {
             // When `axial_thrusts` replaced the load count, the number of real load cases is kept
             // in `loadCountBeforeThrusts`. `loads` then writes only those. With 3 cases followed
             // by 5 thrusts, `loads` writes 3 and `axial_thrusts` writes 5.
             return static_cast<double>(m.loadCountBeforeThrusts > 0 ? m.loadCountBeforeThrusts : m.loadCount);
         },
     .setCount =
         [](AnalysisModel& m, const Index&, double v) {
             // Reading `loads` sets the count directly.
             m.loadCount = static_cast<int>(v);
             // Any count saved by an earlier `axial_thrusts` is dropped, because the new list
             // defines the load cases.
             m.loadCountBeforeThrusts = 0;
         }},
    {.key = "distributed_loads",
     .kind = Kind::Tuples,
     .description = "distributed lateral load on the pile, points [depth, intensity]",
     .record = "LOADING: count after the load cases, then the points",
     BIND((x.col == 0 ? m.distributedLoads[x.row].depth : m.distributedLoads[x.row].value)),
     .slot = &Index::row,
     .minCount = 0,
     .maxCount = kMaxDistributedLoadPoints,
     COUNT(m.distributedLoadCount),
     .columns = kDistributedColumns},
    {.key = "axial_thrusts",
     .kind = Kind::NumberList,
     .description = "axial thrusts of the section tables; after `loads` they replace the load cases' thrusts",
     .record = "AXIAL THRUST LOADS: count, then one record per thrust",
     .units = kForce,
     BIND(m.loads[x.row].axialThrust),
     .present =
         [](const AnalysisModel& m, const Index&) {
             // The thrusts are written separately when the load array holds only thrusts (no head
             // type on load 1), or when their count replaced the load cases' count. Load items are
             // numbered from 1.
             return m.loadCount > 0 && (m.loads[1].type == PileHeadType{} || m.loadCountBeforeThrusts > 0);
         },
     .slot = &Index::row,
     .minCount = 0,
     .maxCount = kMaxLoadCases,
     .getCount = [](const AnalysisModel& m, const Index&) { return static_cast<double>(m.loadCount); },
     .setCount =
         [](AnalysisModel& m, const Index&, double v) {
             // As the current format reads AXIAL THRUST LOADS after LOADING.
             const int count = std::max(static_cast<int>(v), 1);
             // The thrust count is at least 1, so a count of 0 becomes 1. `loadingGiven` checks
             // whether real load cases, with a head type, were read before.
             const bool loadingGiven = m.loadCount > 0 && m.loads[1].type != PileHeadType{};
             // The case count is saved only when the thrust count differs. With 2 cases and 2
             // thrusts nothing is saved, the thrusts overwrite the cases' `axialThrust`, and
             // `axial_thrusts` is then not present when writing.
             if (loadingGiven && count != m.loadCount) m.loadCountBeforeThrusts = m.loadCount;
             // From here on, `loadCount` is the thrust count. The thrusts fill
             // `loads[x.row].axialThrust` row by row.
             m.loadCount = count;
         }},
    {.key = "tip_shear",
     .kind = Kind::Tuples,
     .description = "shear resistance at the pile tip, points [displacement, shear]",
     .record = "TIP SHEAR: count, then the points",
     BIND((x.col == 0 ? m.tipShearCurve[x.row].displacement : m.tipShearCurve[x.row].shear)),
     .slot = &Index::row,
     .minCount = 0,
     .maxCount = kMaxTipShearPoints,
     COUNT(m.tipShearPointCount),
     .columns = kTipShearColumns},
    {.key = "batter_and_slope",
     .kind = Kind::Block,
     .description = "ground slope and pile batter",
     .record = "PILE BATTER AND SLOPE",
     .present = [](const AnalysisModel& m, const Index&) { return m.groundSlope != 0.0 || m.pileBatter != 0.0; },
     .child = &kBatterBlock},
    {.key = "py_modifiers",
     .kind = Kind::Tuples,
     .description = "p-y modifiers for group action, points [depth, p_multiplier, y_multiplier]",
     .record = "GROUP EFFECT FACTORS (or GROUPEFF): count, then the points",
     BIND((x.col == 0   ? m.pyModifiers[x.row].depth
           : x.col == 1 ? m.pyModifiers[x.row].pMultiplier
                        : m.pyModifiers[x.row].yMultiplier)),
     .present =
         [](const AnalysisModel& m, const Index&) {
             // Point 1 is the first modifier, since points are numbered from 1 as the load items
             // are.
             const PyModifier& p = m.pyModifiers[1];
             // A single all-zero point with the option on is the placeholder that
             // `use_py_modifiers` leaves when set, not modifiers that were given.
             const bool onlyTheOption = m.options.usePYModifiers && m.pyModifierCount == 1 && p.depth == 0.0 &&
                                        p.pMultiplier == 0.0 && p.yMultiplier == 0.0;
             // Only real modifier points make `py_modifiers` present. The option alone still
             // writes `use_py_modifiers` through the options block.
             return m.pyModifierCount > 0 && !onlyTheOption;
         },
     .slot = &Index::row,
     .minCount = 0,
     .maxCount = kMaxPyModifiers,
     COUNT(m.pyModifierCount),
     .columns = kModifierColumns},
    {.key = "soil_movements",
     .kind = Kind::Tuples,
     .description = "lateral movement of the soil, points [depth, movement] (with options.use_soil_movement)",
     .record = "SOIL MOVEMENTS: count, then the points",
     BIND((x.col == 0 ? m.soilMovements[x.row].depth : m.soilMovements[x.row].value)),
     .slot = &Index::row,
     .minCount = 2,
     .maxCount = kMaxSoilMovements,
     COUNT(m.soilMovementCount),
     .columns = kMovementColumns},
    {.key = "lrfd",
     .kind = Kind::Block,
     .description = "LRFD loads and combinations (with options.use_lrfd)",
     .record = "LRFD LOADS and LRFD FACTORS AND CASES",
     .present = [](const AnalysisModel& m, const Index&) { return m.lrfdLoadCount > 0 || m.lrfdCombinationCount > 0; },
     .child = &kLrfdBlock},
    {.key = "printed_py_depths",
     .kind = Kind::NumberList,
     .description = "depths below the pile head at which p-y curves are printed (with options.print_py_curves)",
     .record = "DEPTHS OF PRINTED P-Y CURVES: count, then one record per depth",
     .units = kLength,
     BIND(m.pyOutputDepths[x.row]),
     .slot = &Index::row,
     .minCount = 0,
     .maxCount = kMaxPyOutputDepths,
     COUNT(m.pyOutputDepthCount)},
};
// The root has an empty path and no discriminator. Its fields are listed in the order the writer
// writes them.
const Block kRootBlock{"", "the whole input", "", kRootFields};

}  // namespace

// This returns the namespace-scope table, so the reference stays valid for the whole run.
const Block& RootBlock() { return kRootBlock; }

}  // namespace drovi::readable
