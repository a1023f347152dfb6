/*
 * Instantiates the ad template only when the engine finds no AdEmpty, so a start scene that
 * brought its own does not get a second one here.
 */
#include "app/AdComponentPlacement.h"

#include "ads/AdEmpty.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace pastelle {

void PlaceAdComponentIfMissing(eng::Engine& engine) {
    if (engine.FindFirstObjectOfType<Vantrel::Ads::AdEmpty>(true)) return;
    auto adTemplate = engine.GetResources().Load<eng::ObjectTemplate>("Ads/AdEmpty");
    if (adTemplate) eng::SceneFile::Instantiate(engine, *adTemplate->root, nullptr);
}

}  // namespace pastelle
