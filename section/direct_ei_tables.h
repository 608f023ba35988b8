// Bending-stiffness tables of the sections whose stiffness is given rather
// than computed from the cross-section: elastic, elastic with a specified
// moment capacity (elastic-plastic), and user-defined nonlinear EI.
#pragma once

#include "model/analysis_model.h"

namespace drovi {

struct Run;

// The thrust list of a section: the run's ascending distinct axial thrusts.
int SectionThrustCount(const Run& run);

// Fills the table of section s, writes its plot records and report lines.
void Build_Direct_EI_Table(Run& run, int s);

bool HasDirectEITable(SectionType type);

// Plastic moment and elastic stiffness at every node of the elastic-plastic
// sections, by the node's depth: again whenever the nodes move (a trial of
// the studies gives the pile a length of its own).
void SetElasticPlasticNodes(Run& run);

}  // namespace drovi
