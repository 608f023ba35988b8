/*
 * Shared helpers for the echo blocks: a heading framed by 80-dash rules, a label line with its
 * value and unit, and the unit names for each unit system.
 */
#include "report/echo/echo_layout.h"

#include "base/cells.h"
#include "model/run.h"

namespace drovi {

void EchoHeading(Run& run, int indent, std::string_view heading, int lead) {
    const std::string rule(80, '-');
    auto& r = run.report;
    // At least one blank line comes before the rule, plus `lead` more.
    r.blank(lead + 1);
    r.line(rule);
    r.line(std::string(static_cast<std::size_t>(indent), ' ') + std::string(heading));
    r.line(rule);
    r.blank();
}

void EchoLabel(Run& run, std::string_view label, const std::string& value, std::string_view unit) {
    std::string line = LabelAt56(std::string(label)) + value;
    if (!unit.empty()) line += " " + std::string(unit);
    run.report.line(line);
}

EchoUnits MakeEchoUnits(UnitSystem units) {
    EchoUnits u;
    switch (units) {
        case UnitSystem::USCS:
            // Initializers follow the member order of EchoUnits. The last value is dimensionScale:
            // 1000 in SI, where metres are echoed as mm.
            u = {"ft",  "in",  "in**2", "in**4", "in",     "lbs", "in-lbs", "lb/in",
                 "psi", "psf", "pcf",   "pci",   "rad/in", "in",  1.0};
            break;
        case UnitSystem::SI:
            u = {"m",   "mm",  "mm**2", "mm**4", "m",     "kN", "kN-m", "kN/m",
                 "kPa", "kPa", "kN/m3", "kN/m3", "rad/m", "mm", 1000.0};
            break;
        case UnitSystem::GENERAL:
            u = {"L", "L", "L**2", "L**4", "L", "F", "F-L", "F/L", "F/L2", "F/L2", "F/L3", "F/L3", "1/L", "L", 1.0};
            break;
    }
    return u;
}

EchoUnits UnitsOf(const Run& run) { return MakeEchoUnits(run.model->options.unitSystem); }

}  // namespace drovi
