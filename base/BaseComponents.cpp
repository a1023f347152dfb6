/*
 * Ties component and field names, as scene files write them, to classes and members; the strings,
 * including the spelling of InitOrthograpgicSize, must stay in step with those files.
 */
#include "base/BaseComponents.h"

#include "base/CameraAdaptive.h"
#include "base/GameStart.h"
#include "engine/core/ComponentRegistry.h"

namespace Vantrel::Base_Pastelle {

void RegisterBaseComponents() {
    eng::ComponentRegistry::Register<GameStart>("GameStart");
    eng::ComponentRegistry::Register<CameraAdaptive>("CameraAdaptive")
        .Field("m_designScreenRatio", &CameraAdaptive::m_designScreenRatio)
        .Field("InitOrthograpgicSize", &CameraAdaptive::InitOrthograpgicSize)
        .Field("m_ensureWidthOrHeight", &CameraAdaptive::m_ensureWidthOrHeight);
}

}  // namespace Vantrel::Base_Pastelle
