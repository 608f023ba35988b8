/*
 * Holds a fixed table that gives each soil model its 10-character report code, its p-y routine,
 * whether it prints curves at the user's depths and its blocking role, indexed by the model's
 * numeric code. A compile-time check makes sure entry i holds the model whose code is i + 1, so
 * SoilModelInfo can index the table directly after a range check. SoilModelName and
 * PyModelAvailable both read the table through SoilModelInfo, so they throw TableIndexError for
 * the same out-of-range codes.
 */
#include "soil/passes/soil_models.h"

#include <string>

#include "soil/criteria/cemented_silt.h"
#include "soil/criteria/elastic_subgrade.h"
#include "soil/criteria/liquefied_sand.h"
#include "soil/criteria/loess.h"
#include "soil/criteria/massive_rock.h"
#include "soil/criteria/piedmont.h"
#include "soil/criteria/sand.h"
#include "soil/criteria/soft_clay.h"
#include "soil/criteria/stiff_clay_free_water.h"
#include "soil/criteria/stiff_clay_no_free_water.h"
#include "soil/criteria/user_py_curves.h"
#include "soil/criteria/vuggy_limestone.h"
#include "soil/criteria/weak_rock.h"

namespace drovi {
namespace {

using R = BlockingRole;
using M = SoilModel;

// Indexed by the model's code less one.
constexpr SoilModelEntry kModels[] = {
    {M::SoftClay, "SoftClay  ", Compute_PY_SoftClay, true, R::UsesEquivalentDepth},
    {M::StiffClayWithFreeWater, "StfClyBW  ", Compute_PY_StiffClayFreeWater, true, R::UsesEquivalentDepth},
    {M::StiffClayWithoutFreeWater, "StfClyAW  ", Compute_PY_StiffClayNoFreeWater, true, R::UsesEquivalentDepth},
    {M::StiffClayWithoutFreeWaterK, "StfClyAK  ", Compute_PY_StiffClayWithK, true, R::UsesEquivalentDepth},
    {M::Sand, "Sand      ", Compute_PY_Sand, true, R::UsesEquivalentDepth},
    {M::ApiSand, "API Sand  ", Compute_PY_APISand, true, R::UsesEquivalentDepth},
    {M::LiquefiedSand, "Liq Sand  ", Compute_PY_LiquefiedSand, true, R::UsesEquivalentDepth},
    {M::WeakRock, "WeakRock  ", Compute_PY_WeakRock, true, R::BlocksItself},
    {M::VuggyLimestone, "Vuggy LS  ", Compute_PY_VuggyLimestone, true, R::Blocks},
    {M::Piedmont, "Piedmont  ", Compute_PY_Piedmont, true, R::Blocks},
    {M::CementedSilt, "Cem Silt  ", Compute_PY_CementedSilt, true, R::UsesEquivalentDepth},
    {M::Loess, "KS Loess  ", Compute_PY_Loess, true, R::Blocks},
    {M::ElasticSubgrade, "Elast SG  ", Compute_PY_ElasticSubgrade, true, R::Blocks},
    {M::UserPy, "User p-y  ", Compute_PY_UserInput, true, R::Neutral},
    {M::FrozenSoil, "Frz Soil  ", nullptr, false, R::None},
    {M::MassiveRock, "MassRock  ", Compute_PY_MassiveRock, true, R::Blocks},
};
// Sixteen entries; this is the upper bound of the code check in SoilModelInfo.
constexpr int kModelCount = static_cast<int>(sizeof kModels / sizeof kModels[0]);

// Checks the table's order against the enum's values at compile time: a reordered or skipped entry
// fails the build rather than handing a model another model's routine.
static_assert([] {
    for (int i = 0; i < kModelCount; ++i)
        if (static_cast<int>(kModels[i].model) != i + 1) return false;
    return true;
}());

}  // namespace

const SoilModelEntry& SoilModelInfo(SoilModel model) {
    const int code = static_cast<int>(model);
    // The readers accept codes 1..16 only; anything else is a model that was never read.
    if (code < 1 || code > kModelCount) throw TableIndexError("soil model code " + std::to_string(code));
    // Code 1 reads entry 0; the static_assert guarantees that the entry holds the model asked for.
    return kModels[code - 1];
}

std::string_view SoilModelName(SoilModel model) {
    const std::string_view code = SoilModelInfo(model).code;
    // find_last_not_of gives the index of the last non-blank, and adding 1 turns it into a length:
    // "Vuggy LS  " has its last non-blank at 7, which leaves "Vuggy LS".
    return code.substr(0, code.find_last_not_of(' ') + 1);
}

bool PyModelAvailable(SoilModel model) {
    const SoilModelEntry& e = SoilModelInfo(model);
    // Frozen soil is the only entry with role None, so it counts as available without a routine;
    // any other model needs a non-null routine.
    return e.routine != nullptr || e.role == R::None;
}

}  // namespace drovi
