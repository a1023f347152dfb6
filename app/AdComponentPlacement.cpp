/*
 * Looks through the engine's root objects for an AdEmpty and instantiates the template only when
 * that search comes back empty, so a scene that already brings the component gets no second one
 * from here.
 */
#include "app/AdComponentPlacement.h"

#include "ads/AdEmpty.h"
#include "engine/core/EngineParts.h"
#include "engine/core/FindObjects.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace pastelle {

void PlaceAdComponentIfMissing(eng::Engine& engine) {
    if (!eng::ComponentsOfType<Vantrel::Ads::AdEmpty>(eng::ObjectsOf(engine).Roots(), true).empty()) return;
    auto adTemplate = eng::ResourcesOf(engine).Load<eng::ObjectTemplate>("Ads/AdEmpty");
    if (adTemplate) eng::SceneFile::Instantiate(engine, *adTemplate->root, nullptr);
}

}  // namespace pastelle
