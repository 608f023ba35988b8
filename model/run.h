// All state of one analysis run. DGO creates one per call; nothing of a run
// lives anywhere else, so runs are deterministic and independent.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "base/channel.h"
#include "base/environment.h"
#include "base/input_file.h"
#include "base/run_files.h"
#include "base/termination.h"
#include "base/warnings.h"
#include "model/analysis_model.h"
#include "model/load_case_state.h"
#include "model/lrfd_state.h"
#include "model/moment_curvature_table.h"
#include "model/pile_nodes.h"
#include "model/soil_state.h"
#include "model/unit_labels.h"

namespace drovi {

struct Run : Channels {
    explicit Run(const Environment& environment) : env(environment), model(std::make_unique<AnalysisModel>()) {}

    bool failed() const { return status.failed(); }
    // Ends the run with `code` (the termination record goes to the report).
    void terminate(const ErrorCode& code) { TerminateRun(report, status, code); }

    const Environment& env;
    std::string workingDirectory;
    RunFiles files;
    std::unique_ptr<AnalysisModel> model;
    RunStatus status;
    WarningRegistry warnings;
    InputFile input;
    UnitLabels labels;
    bool unitsSI = false;
    PileNodes nodes;
    SoilState soil;
    LoadCaseState loadCase;
    SolverWork solver;
    Table<LoadCaseResult, kMaxLoadCases> results;
    // Thrust level of each LRFD combination's factored axial force.
    Table<int, kMaxLrfdCombinations> lrfdThrustLevel;
    LrfdState lrfd;
    // Created by the section analysis, before the load cases.
    std::unique_ptr<MomentCurvatureTable> mcTable;
};

}  // namespace drovi
