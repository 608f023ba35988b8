// The field table of the readable input (a data table). Each entry binds a
// readable name to the model field the current-format reader fills, in the
// units that reader reads.
#include "readable/field_binding.h"

namespace drovi::readable {
namespace {

// ---- named codes -------------------------------------------------------

constexpr Choice kSectionTypes[] = {
    {"rectangular_concrete", 0, "Rectangular Concrete Pile"},
    {"drilled_shaft", 1, "Drilled Shaft (Bored Pile)"},
    {"drilled_shaft_with_casing", 2, "Drilled Shaft with Permanent Casing"},
    {"drilled_shaft_with_casing_and_core", 3, "Drilled Shaft with Casing and Concrete-filled Core"},
    {"drilled_shaft_with_casing_and_void_core", -3, "Drilled Shaft with Casing and Void Core"},
    {"steel_pipe", 4, "Steel Pipe Pile"},
    {"circular_prestressed", 5, "Circular Solid Prestressed Pile"},
    {"circular_hollow_prestressed", 6, "Circular Hollow Prestressed Pile"},
    {"square_prestressed", 7, "Square Solid Prestressed Pile"},
    {"square_hollow_prestressed", 8, "Square Hollow Prestressed Pile"},
    {"octagonal_prestressed", 9, "Octagonal Solid Prestressed Pile"},
    {"octagonal_hollow_prestressed", 10, "Octagonal Hollow Prestressed Pile"},
    {"elastic", 11, "Elastic Pile"},
    {"elastic_with_moment_capacity", 12, "Elastic with Specified Moment Capacity"},
    {"user_ei", 13, "Pile with User-defined Nonlinear EI"},
    {"micropile", 14, "Micropile"},
};

// Shape codes start at 1. The elastic block's when and pairWhen masks, such as kNotShapesH and
// Bits(4, 5), test these codes and not the section types.
constexpr Choice kElasticShapes[] = {
    {"rectangular", 1, "Rectangular"},
    {"circular", 2, "Circular"},
    {"circular_pipe", 3, "Circular Pipe"},
    {"strong_h_pile", 4, "Strong H-Pile (bending about the strong axis)"},
    {"weak_h_pile", 5, "Weak H-Pile (bending about the weak axis)"},
    {"embedded_pole", 6, "Embedded Circular Pole"},
};

// Codes 1 and 2 match the kCircle and kPattern masks below. The layout field's getter derives the
// code from rebar.inCircle.
constexpr Choice kRebarLayouts[] = {
    {"circle", 1, "bars at equal spacing on a circle (Rebar in circle)"},
    {"pattern", 2, "bars at given positions (Rebar in noncircular pattern)"},
};

// Codes 1 and 2 match kAuto and kManual. The placement getter derives them from
// strands.autoPosition.
constexpr Choice kStrandPlacements[] = {
    {"auto", 1, "strands placed by pattern (Autoposition strands)"},
    {"manual", 2, "strands at given positions (Manually-positioned strands)"},
};

// Grade codes start at 0 and are stored in strands.grade through Put, so the stored value is the
// code itself.
constexpr Choice kStrandGrades[] = {
    {"pci_250", 0, "PCI 250"},
    {"pci_270", 1, "PCI 270"},
    {"pci_300", 2, "PCI 300"},
    {"smooth_145_ksi", 3, "Smooth 145 ksi bars"},
    {"smooth_160_ksi", 4, "Smooth 160 ksi bars"},
    {"deformed_bars", 5, "Deformed bars (150-160 ksi)"},
};

// Pattern codes 0 to 2 go straight into strands.pattern.
constexpr Choice kStrandPatterns[] = {
    {"circle", 0, "on a circle"},
    {"square", 1, "on the perimeter of a square, corners and sides"},
    {"square_alternate", 2, "on the perimeter of a square, the variant layout"},
};

// ---- masks -------------------------------------------------------------

constexpr std::uint32_t kRebarTypes = Bits(0, 1, 2, 3);
// Each bit is a section type code from kSectionTypes, so Bits(2, 3) covers the two cased shafts.
// The void-core choice -3 is stored as type 3 by the type field's setter, so it shares type 3's
// bit.
constexpr std::uint32_t kCasedTypes = Bits(2, 3);
constexpr std::uint32_t kStrandTypes = Bits(5, 6, 7, 8, 9, 10);
// Covers the reinforced shafts (0 to 3), the prestressed piles (5 to 10) and the micropile (14).
// Steel pipe (4), elastic (11, 12) and user EI (13) sections get no concrete block.
constexpr std::uint32_t kConcreteTypes = kRebarTypes | kStrandTypes | Bit(14);
// Marks the types that take the diameter field. That field also adds Bits(7, 8), so the solid and
// hollow square piles give their width there.
constexpr std::uint32_t kRoundTypes = Bits(1, 2, 3, 4, 5, 6, 9, 10, 13, 14);
// Only the hollow prestressed types 6, 8 and 10 take void_diameter.
constexpr std::uint32_t kHollowTypes = Bits(6, 8, 10);
constexpr std::uint32_t kElasticTypes = Bits(11, 12);
// Tests elastic shape codes, not section types. It covers rectangular, circular, pipe and embedded
// pole, which is every shape but the two H-piles (4 and 5). As a pairWhen it makes those shapes
// give their values as [top, bottom] pairs.
constexpr std::uint32_t kNotShapesH = Bits(1, 2, 3, 6);

// ---- blocks ------------------------------------------------------------

constexpr Column kStressStrainColumns[] = {{"strain", {}}, {"stress", kStress}};

// Fields under a section's concrete, where x.item is the section index. A required of ~0u makes a
// field required under every code. minOpen excludes the minimum itself, so a strength of 0 is out
// of range.
const Field kConcreteFields[] = {
    {.key = "compressive_strength", .kind = Kind::Number, .description = "compressive strength f'c",
     .record = "SECTIONS, concrete: value 1", .units = kStress, .required = ~0u, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].concrete.compressiveStrength)},
    {.key = "aggregate_size", .kind = Kind::Number, .description = "maximum coarse aggregate size",
     .record = "SECTIONS, concrete: value 2", .units = kDim, .scale = Scale::SiMillimetre, .required = ~0u,
     .min = 0, BIND(m.sections[x.item].concrete.aggregateSize)},
    {.key = "tensile_strength", .kind = Kind::Number, .description = "tensile strength of the concrete",
     .record = "SECTIONS, concrete: \"Override concrete tensile strength\" and its value", .units = kStress,
     .defaultNote = "left out: the default tensile strength (\"Use default concrete tensile strength\")",
     .min = 0, BIND(m.sections[x.item].concrete.tensileStrength),
     .present = [](const AnalysisModel& m, const Index& x) {
         // The tensile strength counts as given only while the default flag is off. The absent
         // hook sets the flag again, so leaving the key out selects the default strength and the
         // stored number is not written.
         return !m.sections[x.item].concrete.defaultTensileStrength;
     },
     .absent = [](AnalysisModel& m, const Index& x) { m.sections[x.item].concrete.defaultTensileStrength = true; }},
    {.key = "stress_strain_curve", .kind = Kind::Tuples,
     .description = "the concrete's own stress-strain curve, points [strain, stress]",
     .record = "SECTIONS, concrete: \"Input stress-strain curve for concrete\", count and points",
     .defaultNote = "left out: the internal stress-strain curve",
     BIND((x.col == 0 ? m.sections[x.item].concrete.curveStrain[x.row]
                      : m.sections[x.item].concrete.curveStress[x.row])),
     .present = [](const AnalysisModel& m, const Index& x) { return m.sections[x.item].concrete.userStressStrain; },
     .slot = &Index::row, .minCount = 1, .maxCount = kMaxConcreteCurvePoints,
     .getCount = [](const AnalysisModel& m, const Index& x) {
         // The point count is read from curvePointCount. x.row walks the points, and x.col picks
         // the strain column (0) or the stress column.
         return static_cast<double>(m.sections[x.item].concrete.curvePointCount);
     },
     .setCount = [](AnalysisModel& m, const Index& x, double v) {
         // Setting the count also sets userStressStrain on the next line. A curve that is read in
         // therefore makes present true, and a later write reproduces it.
         m.sections[x.item].concrete.curvePointCount = static_cast<int>(v);
         m.sections[x.item].concrete.userStressStrain = true;
     },
     .columns = kStressStrainColumns},
};
// The third entry is empty because no field here has a when mask. The other blocks name the field
// whose codes those masks test.
const Block kConcreteBlock{"pile.sections[].concrete", "concrete of a reinforced or prestressed section", "",
                           kConcreteFields};

// These masks test the rebar layout codes 1 and 2 and not the section types.
constexpr std::uint32_t kCircle = Bit(1);
constexpr std::uint32_t kPattern = Bit(2);

// One bar of a pattern layout, where x.sub is the bar index set through the bars list's slot.
// Diameter, area and position are stored in the section-level arrays barDiameter, barArea, barX
// and barY. The strand positions also write into barX and barY.
const Field kBarFields[] = {
    {.key = "size_index", .kind = Kind::Integer, .description = "bar size index as the section report shows it",
     .record = "SECTIONS, bar record: value 2", .hasDefault = true, .min = 0,
     BIND(m.sections[x.item].rebar.barSizeIndex[x.sub])},
    {.key = "diameter", .kind = Kind::Number, .description = "bar diameter", .record = "SECTIONS, bar record: value 3",
     .units = kDim, .scale = Scale::SiMillimetre, .required = ~0u, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].barDiameter[x.sub])},
    {.key = "area", .kind = Kind::Number, .description = "bar area", .record = "SECTIONS, bar record: value 4",
     .units = kArea, .scale = Scale::SiArea, .required = ~0u, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].barArea[x.sub])},
    {.key = "x", .kind = Kind::Number, .description = "position across the section, from its centre",
     .record = "SECTIONS, bar record: value 5", .units = kDim, .scale = Scale::SiMillimetre, .required = ~0u,
     BIND(m.sections[x.item].barX[x.sub])},
    {.key = "y", .kind = Kind::Number, .description = "position in the direction of loading, from the centre",
     .record = "SECTIONS, bar record: value 6", .units = kDim, .scale = Scale::SiMillimetre, .required = ~0u,
     BIND(m.sections[x.item].barY[x.sub])},
};
// Child block of the bars list, reached through that list's child pointer.
const Block kBarBlock{"pile.sections[].rebar.bars[]", "one bar of a bar pattern", "", kBarFields};

// Layout is required under every code. The fields with when = kCircle apply only to a circle
// layout, and bars only to a pattern. bars_per_bundle defaults to 1 and is limited to 1 to 3. The
// bars list's COUNT writes barCount directly, and a pattern may hold zero bars.
const Field kRebarFields[] = {
    {.key = "layout", .kind = Kind::Name, .description = "how the bars are placed",
     .record = "SECTIONS, rebar: \"Rebar in circle\" or \"Rebar in noncircular pattern\"", .required = ~0u,
     .choices = kRebarLayouts, BIND(m.sections[x.item].rebar.inCircle ? 1 : 2)},
    {.key = "same_as_section_above", .kind = Kind::Boolean,
     .description = "the report marks the arrangement as the section above's (the bars are still given here)",
     .record = "SECTIONS, rebar: \"Rebar Arrangement Same As Section Above\" or \"... Not Same ...\"",
     .hasDefault = true, BIND(m.sections[x.item].rebar.sameAsSectionAbove)},
    {.key = "yield_stress", .kind = Kind::Number, .description = "yield stress of the bars",
     .record = "SECTIONS, rebar: value 1", .units = kStress, .required = ~0u, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].rebar.yieldStress)},
    {.key = "elastic_modulus", .kind = Kind::Number, .description = "elastic modulus of the bars",
     .record = "SECTIONS, rebar: value 2", .units = kStress, .required = ~0u, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].rebar.elasticModulus)},
    {.key = "bar_positions", .kind = Kind::Integer,
     .description = "number of bar positions on the circle (bars = positions x bars per bundle)",
     .record = "SECTIONS, rebar in circle: value 3", .when = kCircle, .required = kCircle, .min = 1,
     .max = kMaxBars, BIND(m.sections[x.item].rebar.positionCount)},
    {.key = "bars_per_bundle", .kind = Kind::Integer, .description = "bars at each position (1, 2 or 3)",
     .record = "SECTIONS, rebar in circle: value 4", .when = kCircle, .hasDefault = true, .defaultValue = 1,
     .min = 1, .max = 3, BIND(m.sections[x.item].rebar.barsPerBundle)},
    {.key = "bar_diameter", .kind = Kind::Number, .description = "diameter of one bar",
     .record = "SECTIONS, rebar in circle: value 5", .units = kDim, .scale = Scale::SiMillimetre, .when = kCircle,
     .required = kCircle, .min = 0, .minOpen = true, BIND(m.sections[x.item].rebar.barDiameterInput)},
    {.key = "bar_area", .kind = Kind::Number, .description = "area of one bar",
     .record = "SECTIONS, rebar in circle: value 6", .units = kArea, .scale = Scale::SiArea, .when = kCircle,
     .required = kCircle, .min = 0, .minOpen = true, BIND(m.sections[x.item].rebar.barAreaInput)},
    {.key = "cover", .kind = Kind::Number,
     .description = "clear cover to the bars (in a cased shaft from the inside of the casing)",
     .record = "SECTIONS, rebar in circle: value 7", .units = kDim, .scale = Scale::SiMillimetre, .when = kCircle,
     .required = kCircle, .min = 0, BIND(m.sections[x.item].rebar.cover)},
    {.key = "reserved_length", .kind = Kind::Number,
     .description = "a further length the circle record carries; kept, not used by the analysis",
     .record = "SECTIONS, rebar in circle: value 8", .units = kDim, .scale = Scale::SiMillimetre, .when = kCircle,
     .hasDefault = true, BIND(m.sections[x.item].rebar.unusedLength)},
    {.key = "bars", .kind = Kind::List, .description = "the bars, each at its own position",
     .record = "SECTIONS, rebar in pattern: count, then one record per bar", .when = kPattern,
     .required = kPattern, .child = &kBarBlock, .slot = &Index::sub, .minCount = 0, .maxCount = kMaxBars,
     COUNT(m.sections[x.item].barCount)},
};
// Rebar block, with "layout" as the field whose code the when masks test.
const Block kRebarBlock{"pile.sections[].rebar", "reinforcing bars of a concrete section", "layout", kRebarFields};

// These masks test the strand placement codes 1 and 2.
constexpr std::uint32_t kAuto = Bit(1);
constexpr std::uint32_t kManual = Bit(2);

// One manually placed strand at x.sub. Its size is a code from 0 to 7 kept per strand in
// sizeCodes, and its x and y share the section's barX and barY arrays.
const Field kStrandFields[] = {
    {.key = "size", .kind = Kind::Integer, .description = "strand size code of the grade (see the strand table)",
     .record = "SECTIONS, strand record: value 3", .required = ~0u, .min = 0, .max = 7,
     BIND(m.sections[x.item].strands.sizeCodes[x.sub])},
    {.key = "x", .kind = Kind::Number, .description = "position across the section, from its centre",
     .record = "SECTIONS, strand record: value 4", .units = kDim, .scale = Scale::SiMillimetre, .required = ~0u,
     BIND(m.sections[x.item].barX[x.sub])},
    {.key = "y", .kind = Kind::Number, .description = "position in the direction of loading, from the centre",
     .record = "SECTIONS, strand record: value 5", .units = kDim, .scale = Scale::SiMillimetre, .required = ~0u,
     BIND(m.sections[x.item].barY[x.sub])},
};
// Child block of the positions list.
const Block kStrandBlock{"pile.sections[].strands.positions[]", "one strand at its own position", "",
                         kStrandFields};

// Both count (auto placement) and positions (manual placement) bind barCount. An auto section
// gives the strand count directly, while a manual one has it set through the list's setCount.
// prestress_loss must lie from 0 up to but not including 1, because maxOpen excludes 1.
const Field kStrandsFields[] = {
    {.key = "placement", .kind = Kind::Name, .description = "how the strands are placed",
     .record = "SECTIONS, strands: \"Autoposition strands\" or \"Manually-positioned strands\"", .required = ~0u,
     .choices = kStrandPlacements, BIND(m.sections[x.item].strands.autoPosition ? 1 : 2)},
    {.key = "grade", .kind = Kind::Name, .description = "strand grade", .record = "SECTIONS, strands: value 1",
     .required = ~0u, .choices = kStrandGrades, BIND(m.sections[x.item].strands.grade)},
    {.key = "size", .kind = Kind::Integer, .description = "strand size code of the grade (see the strand table)",
     .record = "SECTIONS, autoposition strands: value 2", .when = kAuto, .required = kAuto, .min = 0, .max = 7,
     BIND(m.sections[x.item].strands.sizeCode)},
    {.key = "count", .kind = Kind::Integer, .description = "number of strands",
     .record = "SECTIONS, autoposition strands: value 3", .when = kAuto, .required = kAuto, .min = 1,
     .max = kMaxBars, BIND(m.sections[x.item].barCount)},
    {.key = "initial_prestress_force", .kind = Kind::Number, .description = "initial prestressing force",
     .record = "SECTIONS, strands: value after the count", .units = kForce, .required = ~0u, .min = 0,
     BIND(m.sections[x.item].strands.initialPrestressForce)},
    {.key = "prestress_loss", .kind = Kind::Number, .description = "fraction of the prestress lost (0 to 1)",
     .record = "SECTIONS, strands: value after the force", .required = ~0u, .min = 0, .max = 1, .maxOpen = true,
     BIND(m.sections[x.item].strands.prestressLossFraction)},
    {.key = "cover", .kind = Kind::Number, .description = "clear cover to the strands",
     .record = "SECTIONS, autoposition strands: value 6", .units = kDim, .scale = Scale::SiMillimetre,
     .when = kAuto, .required = kAuto, .min = 0, BIND(m.sections[x.item].strands.cover)},
    {.key = "pattern", .kind = Kind::Name, .description = "layout of the strands",
     .record = "SECTIONS, autoposition strands: value 7", .when = kAuto, .required = kAuto,
     .choices = kStrandPatterns, BIND(m.sections[x.item].strands.pattern)},
    {.key = "positions", .kind = Kind::List, .description = "the strands, each at its own position",
     .record = "SECTIONS, manually-positioned strands: one record per strand", .when = kManual,
     .required = kManual, .child = &kStrandBlock, .slot = &Index::sub, .minCount = 1, .maxCount = kMaxBars,
     COUNT(m.sections[x.item].barCount)},
};
// Strands block, with placement as the field whose code the masks test.
const Block kStrandsBlock{"pile.sections[].strands", "prestressing strands", "placement", kStrandsFields};

// A section type mask for type 12. As a parentWhen it limits plastic_moment to sections of type
// elastic_with_moment_capacity.
constexpr std::uint32_t kMomentCapacity = Bit(12);

// The when masks here test the shape code. With pairWhen a value is a [top, bottom] pair routed by
// SIDE, and otherwise it is a single value. An H-pile's flange_width writes topWidth, the same
// member as width's top. section_depth and wall_thickness both write topDepthOrThickness and
// bottomDepthOrThickness, which their disjoint shape masks (1, 4, 5 against 3) allow.
// hole_diameter is stored in the section's own diameter.
const Field kElasticFields[] = {
    {.key = "shape", .kind = Kind::Name, .description = "shape of the section",
     .record = "SECTIONS, elastic: shape record", .required = ~0u, .choices = kElasticShapes,
     BIND(m.sections[x.item].elastic.shape)},
    {.key = "elastic_modulus", .kind = Kind::Number, .description = "elastic modulus",
     .record = "SECTIONS, elastic: first value", .units = kStress, .required = ~0u, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].elastic.elasticModulus)},
    {.key = "plastic_moment", .kind = Kind::Number, .description = "plastic moment capacity [top, bottom]",
     .record = "SECTIONS, elastic with moment capacity: values after the modulus", .units = kMoment,
     .required = ~0u, .parentWhen = kMomentCapacity, .pairWhen = kNotShapesH, .min = 0,
     BIND(SIDE(m.sections[x.item].elastic.topPlasticMoment, m.sections[x.item].elastic.bottomPlasticMoment))},
    {.key = "width", .kind = Kind::Number, .description = "width [top, bottom]", .record = "SECTIONS, elastic: width records",
     .units = kDim, .scale = Scale::SiMillimetre, .when = kNotShapesH, .required = kNotShapesH,
     .pairWhen = kNotShapesH, .min = 0, .minOpen = true,
     BIND(SIDE(m.sections[x.item].elastic.topWidth, m.sections[x.item].elastic.bottomWidth))},
    {.key = "flange_width", .kind = Kind::Number, .description = "flange width",
     .record = "SECTIONS, elastic H-pile: value 2", .units = kDim, .scale = Scale::SiMillimetre,
     .when = Bits(4, 5), .required = Bits(4, 5), .min = 0, .minOpen = true,
     BIND(m.sections[x.item].elastic.topWidth)},
    {.key = "section_depth", .kind = Kind::Number, .description = "depth of the section [top, bottom]",
     .record = "SECTIONS, elastic rectangular or H-pile: depth records", .units = kDim,
     .scale = Scale::SiMillimetre, .when = Bits(1, 4, 5), .required = Bits(1, 4, 5), .pairWhen = Bit(1),
     .min = 0, .minOpen = true,
     BIND(SIDE(m.sections[x.item].elastic.topDepthOrThickness, m.sections[x.item].elastic.bottomDepthOrThickness))},
    {.key = "wall_thickness", .kind = Kind::Number, .description = "wall thickness [top, bottom]",
     .record = "SECTIONS, elastic pipe: thickness records", .units = kDim, .scale = Scale::SiMillimetre,
     .when = Bit(3), .required = Bit(3), .pairWhen = Bit(3), .min = 0, .minOpen = true,
     BIND(SIDE(m.sections[x.item].elastic.topDepthOrThickness, m.sections[x.item].elastic.bottomDepthOrThickness))},
    {.key = "flange_thickness", .kind = Kind::Number, .description = "flange thickness (shown in the report only)",
     .record = "SECTIONS, elastic H-pile: value 4", .units = kDim, .when = Bits(4, 5), .required = Bits(4, 5),
     .min = 0, BIND(m.sections[x.item].elastic.flangeThickness)},
    {.key = "web_thickness", .kind = Kind::Number, .description = "web thickness (shown in the report only)",
     .record = "SECTIONS, elastic H-pile: value 5", .units = kDim, .when = Bits(4, 5), .required = Bits(4, 5),
     .min = 0, BIND(m.sections[x.item].elastic.webThickness)},
    {.key = "area", .kind = Kind::Number, .description = "cross-section area [top, bottom]",
     .record = "SECTIONS, elastic: area records", .units = kArea, .scale = Scale::SiArea, .required = ~0u,
     .pairWhen = kNotShapesH, .min = 0, .minOpen = true,
     BIND(SIDE(m.sections[x.item].elastic.topArea, m.sections[x.item].elastic.bottomArea))},
    {.key = "inertia", .kind = Kind::Number, .description = "moment of inertia [top, bottom]",
     .record = "SECTIONS, elastic: inertia records", .units = kInertia, .scale = Scale::SiInertia,
     .required = ~0u, .pairWhen = kNotShapesH, .min = 0, .minOpen = true,
     BIND(SIDE(m.sections[x.item].elastic.topInertia, m.sections[x.item].elastic.bottomInertia))},
    {.key = "hole_diameter", .kind = Kind::Number, .description = "diameter of the drilled hole",
     .record = "SECTIONS, elastic embedded pole: last record", .units = kDim, .scale = Scale::SiMillimetre,
     .when = Bit(6), .required = Bit(6), .min = 0, .minOpen = true, BIND(m.sections[x.item].diameter)},
};
// Elastic block, with "shape" as the field whose code the masks test.
const Block kElasticBlock{"pile.sections[].elastic", "shape and stiffness of an elastic section", "shape",
                          kElasticFields};

// The two columns of a user EI point: moment, then bending stiffness.
constexpr Column kUserEIColumns[] = {{"moment", kMoment}, {"bending_stiffness", kBendingStiffness}};

const Field kUserEIFields[] = {
    {.key = "axial_thrust", .kind = Kind::Number, .description = "axial thrust of this table",
     .record = "SECTIONS, user EI: thrust record", .units = kForce, .required = ~0u,
     BIND(m.sections[x.item].userEI.thrusts[x.sub].axialThrust)},
    {.key = "points", .kind = Kind::Tuples, .description = "points [moment, bending_stiffness]",
     .record = "SECTIONS, user EI: count, then a moment record and a stiffness record per point", .required = ~0u,
     BIND((x.col == 0 ? m.sections[x.item].userEI.thrusts[x.sub].points[x.row].moment
                      : m.sections[x.item].userEI.thrusts[x.sub].points[x.row].bendingStiffness)),
     .slot = &Index::row, .minCount = 1, .maxCount = kMaxUserEIPoints,
     COUNT(m.sections[x.item].userEI.thrusts[x.sub].pointCount), .columns = kUserEIColumns},
};
// Child block of the user_ei list.
const Block kUserEIBlock{"pile.sections[].user_ei[]", "one table of moment against bending stiffness", "",
                         kUserEIFields};

// Fields of one section, where x.item is the section index. Two fields share the key "width": one
// for rectangular sections (type 0) and one for user EI sections (type 13), which stores into
// diameter. FindField tells them apart by the section's type code.
const Field kSectionFields[] = {
    {.key = "type", .kind = Kind::Name, .description = "section type", .record = "SECTIONS: section type record",
     .required = ~0u, .choices = kSectionTypes,
     .get = [](const AnalysisModel& m, const Index& x) {
         // The getter reports the model's single type 3 as one of two choices, depending on
         // coreFilled.
         const PileSection& s = m.sections[x.item];
         const int t = static_cast<int>(s.sectionType);
         // Type 3 without a filled core reads as -3, the void-core choice. Every other type reads
         // as its own code.
         return static_cast<double>(t == 3 && !s.coreFilled ? -3 : t);
     },
     .set = [](AnalysisModel& m, const Index& x, double v) {
         PileSection& s = m.sections[x.item];
         // Only code 3 sets coreFilled, while -3 and every other code clear it.
         s.coreFilled = v == 3;
         // The stored type is the absolute value. Choosing drilled_shaft_with_casing_and_void_core
         // gives v = -3, so coreFilled becomes false and sectionType becomes 3. The getter then
         // returns -3 again.
         s.sectionType = static_cast<SectionType>(v < 0 ? -static_cast<int>(v) : static_cast<int>(v));
     }},
    {.key = "length", .kind = Kind::Number, .description = "length of the section along the pile",
     .record = "SECTIONS: first record after the type", .units = kLength, .required = ~0u, .min = 0,
     .minOpen = true, BIND(m.sections[x.item].length)},
    {.key = "section_depth", .kind = Kind::Number, .description = "depth of the section, in the direction of loading",
     .record = "SECTIONS, rectangular: record 2", .units = kDim, .scale = Scale::SiMillimetre, .when = Bit(0),
     .required = Bit(0), .min = 0, .minOpen = true,
     .get = [](const AnalysisModel& m, const Index& x) { return m.sections[x.item].depth; },
     .set = [](AnalysisModel& m, const Index& x, double v) {
         // A rectangular section's depth is also copied into diameter on the next line. The getter
         // reads only depth.
         m.sections[x.item].depth = v;
         m.sections[x.item].diameter = v;
     }},
    {.key = "width", .kind = Kind::Number, .description = "width of the section, across the direction of loading",
     .record = "SECTIONS, rectangular: record 3", .units = kDim, .scale = Scale::SiMillimetre, .when = Bit(0),
     .required = Bit(0), .min = 0, .minOpen = true, BIND(m.sections[x.item].width)},
    {.key = "diameter", .kind = Kind::Number,
     .description = "outside diameter (casing or pipe diameter; width of square and octagonal piles)",
     .record = "SECTIONS: record 2", .units = kDim, .scale = Scale::SiMillimetre, .when = kRoundTypes | Bits(7, 8),
     .required = kRoundTypes | Bits(7, 8), .min = 0, .minOpen = true, BIND(m.sections[x.item].diameter)},
    {.key = "casing_thickness", .kind = Kind::Number, .description = "wall thickness of the casing",
     .record = "SECTIONS, cased shaft: record 3", .units = kDim, .scale = Scale::SiMillimetre,
     .when = kCasedTypes | Bit(14), .required = kCasedTypes | Bit(14), .min = 0, .minOpen = true,
     BIND(m.sections[x.item].casingThickness)},
    {.key = "wall_thickness", .kind = Kind::Number, .description = "wall thickness of the pipe",
     .record = "SECTIONS, steel pipe: record 3", .units = kDim, .scale = Scale::SiMillimetre, .when = Bit(4),
     .required = Bit(4), .min = 0, .minOpen = true, BIND(m.sections[x.item].casingThickness)},
    {.key = "casing_yield", .kind = Kind::Number, .description = "yield stress of the casing",
     .record = "SECTIONS, cased shaft: record 4", .units = kStress, .when = kCasedTypes | Bit(14),
     .required = kCasedTypes | Bit(14), .min = 0, .minOpen = true, BIND(m.sections[x.item].steelYield)},
    {.key = "casing_modulus", .kind = Kind::Number, .description = "elastic modulus of the casing",
     .record = "SECTIONS, cased shaft: record 5", .units = kStress, .when = kCasedTypes | Bit(14),
     .required = kCasedTypes | Bit(14), .min = 0, .minOpen = true, BIND(m.sections[x.item].steelModulus)},
    {.key = "yield_stress", .kind = Kind::Number, .description = "yield stress of the steel",
     .record = "SECTIONS, steel pipe: record 4", .units = kStress, .when = Bit(4), .required = Bit(4), .min = 0,
     .minOpen = true, BIND(m.sections[x.item].steelYield)},
    {.key = "elastic_modulus", .kind = Kind::Number, .description = "elastic modulus of the steel",
     .record = "SECTIONS, steel pipe: record 5", .units = kStress, .when = Bit(4), .required = Bit(4), .min = 0,
     .minOpen = true, BIND(m.sections[x.item].steelModulus)},
    {.key = "core_diameter", .kind = Kind::Number, .description = "outside diameter of the steel core",
     .record = "SECTIONS, shaft with core: record 6", .units = kDim, .scale = Scale::SiMillimetre,
     .when = Bits(3, 14), .required = Bits(3, 14), .min = 0, .minOpen = true, BIND(m.sections[x.item].coreDiameter)},
    {.key = "core_thickness", .kind = Kind::Number, .description = "wall thickness of the steel core",
     .record = "SECTIONS, shaft with core: record 7", .units = kDim, .scale = Scale::SiMillimetre,
     .when = Bits(3, 14), .required = Bits(3, 14), .min = 0, .minOpen = true,
     BIND(m.sections[x.item].coreThickness)},
    {.key = "core_yield", .kind = Kind::Number, .description = "yield stress of the core",
     .record = "SECTIONS, shaft with core: record 8", .units = kStress, .when = Bits(3, 14), .required = Bits(3, 14),
     .min = 0, .minOpen = true, BIND(m.sections[x.item].coreYield)},
    {.key = "core_modulus", .kind = Kind::Number, .description = "elastic modulus of the core",
     .record = "SECTIONS, shaft with core: record 9", .units = kStress, .when = Bits(3, 14), .required = Bits(3, 14),
     .min = 0, .minOpen = true, BIND(m.sections[x.item].coreModulus)},
    {.key = "void_diameter", .kind = Kind::Number, .description = "diameter of the inside void",
     .record = "SECTIONS, hollow prestressed: record 3", .units = kDim, .scale = Scale::SiMillimetre,
     .when = kHollowTypes, .required = kHollowTypes, .min = 0, .minOpen = true,
     BIND(m.sections[x.item].voidDiameter)},
    {.key = "chamfer", .kind = Kind::Number, .description = "corner chamfer",
     .record = "SECTIONS, square prestressed: last dimension record", .units = kDim, .scale = Scale::SiMillimetre,
     .when = Bits(7, 8), .hasDefault = true, .min = 0, BIND(m.sections[x.item].chamfer)},
    {.key = "width", .kind = Kind::Number, .description = "width of the section for the p-y curves",
     .record = "SECTIONS, user EI: record 2", .units = kDim, .scale = Scale::SiMillimetre, .when = Bit(13),
     .required = Bit(13), .min = 0, .minOpen = true, BIND(m.sections[x.item].diameter)},
    {.key = "concrete", .kind = Kind::Block, .description = "the concrete (the grout of a micropile)",
     .record = "SECTIONS: concrete records", .when = kConcreteTypes, .required = kConcreteTypes,
     .child = &kConcreteBlock},
    {.key = "rebar", .kind = Kind::Block, .description = "reinforcing bars",
     .record = "SECTIONS: rebar records", .when = kRebarTypes, .defaultNote = "left out: no bars (\"No rebar\")",
     .present = [](const AnalysisModel& m, const Index& x) {
         // Rebar counts as present when any one of these is set. A pattern layout with no bars
         // still shows through its nonzero yield stress. With all of them clear, the key is left
         // out, which means no bars.
         const PileSection& s = m.sections[x.item];
         return s.rebar.inCircle || s.barCount > 0 || s.rebar.sameAsSectionAbove || s.rebar.yieldStress != 0.0;
     },
     .child = &kRebarBlock},
    {.key = "strands", .kind = Kind::Block, .description = "prestressing strands", .record = "SECTIONS: strand records",
     .when = kStrandTypes, .required = kStrandTypes, .child = &kStrandsBlock},
    {.key = "elastic", .kind = Kind::Block, .description = "shape and stiffness of the elastic section",
     .record = "SECTIONS: elastic section records", .when = kElasticTypes, .required = kElasticTypes,
     .child = &kElasticBlock},
    {.key = "user_ei", .kind = Kind::List, .description = "tables of moment against bending stiffness, one per thrust",
     .record = "SECTIONS, user EI: count of thrusts, then each table", .when = Bit(13), .required = Bit(13),
     .child = &kUserEIBlock, .slot = &Index::sub, .minCount = 1, .maxCount = kMaxUserEIThrusts,
     COUNT(m.sections[x.item].userEI.thrustCount)},
};
// The top block of a section, with "type" as the field whose code the when masks test.
const Block kSectionBlock{"pile.sections[]", "one section of the pile, from the head down", "type", kSectionFields};

}  // namespace

// The only function exported here. The nested blocks are reached through the child pointers of its
// fields.
const Block& SectionBlock() { return kSectionBlock; }

}  // namespace drovi::readable
