/*
 * Registers two component kinds and ties each field name to a member; the names are plain strings,
 * so renaming a member leaves the registered name unchanged.
 */
#include "basic/BasicComponents.h"

#include "basic/CameraAdaptive2.h"
#include "basic/LoadingProgressView.h"
#include "engine/core/ComponentRegistry.h"

namespace Vantrel::Basic_Tovarin {

void RegisterBasicComponents() {
    eng::ComponentRegistry::Register<CameraAdaptive2>("CameraAdaptive2")
        .Field("InitOrthograpgicSize", &CameraAdaptive2::InitOrthograpgicSize);
    eng::ComponentRegistry::Register<LoadingProgressView>("LoadingProgressView")
        .Field("text", &LoadingProgressView::text)
        .Field("fill", &LoadingProgressView::fill);
}

}  // namespace Vantrel::Basic_Tovarin
