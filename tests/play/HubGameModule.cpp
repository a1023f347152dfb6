/*
 * Builds the list of types that makes up the hub's code module and registers it. Framework rows
 * and hub rows are joined, sorted by simple name and handed over as one module under
 * GAME_MODULE_NAME.
 */
#include "HubGameModule.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/AudioSystem2D.h"
#include "base/BindUIPanelAttribute.h"
#include "base/CameraAdaptive.h"
#include "base/GameManager.h"
#include "base/GameStart.h"
#include "base/GlobalSystem.h"
#include "base/Helper.h"
#include "base/ManagerBase.h"
#include "base/MessageSystem.h"
#include "base/PrefabSystem.h"
#include "base/ResourceSystem.h"
#include "base/SceneSystem.h"
#include "base/TimeSystem.h"
#include "base/UIPanel.h"
#include "base/UISystem.h"
#include "engine/core/Reflection.h"
#include "hub_sticker/HubModuleRows.h"

namespace hub_play {
namespace {

namespace base = Vantrel::Base_Pastelle;

// The class entry gets both the full and the simple name: "UIPanel" becomes
// "Vantrel.Base_Pastelle.UIPanel". The simple name is also the sort key later, so it must be given
// without the namespace.
template <class T> eng::TypeInfo BaseRow(const char* simpleName) {
    return eng::ClassEntry<T>(std::string("Vantrel.Base_Pastelle.") + simpleName, simpleName);
}

}  // namespace

void RegisterHubGameModule() {
    std::vector<eng::TypeInfo> rows{
        BaseRow<base::AudioSystem2D>("AudioSystem2D"),
        BaseRow<base::BindUIPanelAttribute>("BindUIPanelAttribute"),
        BaseRow<base::CameraAdaptive>("CameraAdaptive"),
        BaseRow<base::GameManager>("GameManager"),
        BaseRow<base::GameStart>("GameStart"),
        BaseRow<base::GLOBAL_SYSTEM>("GLOBAL_SYSTEM"),
        BaseRow<base::Helper>("Helper"),
        BaseRow<base::ManagerBase>("ManagerBase"),
        BaseRow<base::MessageSystem>("MessageSystem"),
        BaseRow<base::PrefabSystem>("PrefabSystem"),
        BaseRow<base::ResourceSystem>("ResourceSystem"),
        BaseRow<base::SceneSystem>("SceneSystem"),
        BaseRow<base::TimeSystem>("TimeSystem"),
        BaseRow<base::UIPanel>("UIPanel"),
        BaseRow<base::UISystem>("UISystem"),
    };
    // The hub's rows go in before the sort, so they end up among the framework's rows and not
    // after them. The sort is stable: if two rows had the same simple name, the framework's would
    // stay first.
    for (auto& row : base::HubStickerTypeRows()) rows.push_back(std::move(row));
    // One namespace, declared in the order of the classes' names.
    std::stable_sort(rows.begin(), rows.end(),
        [](const eng::TypeInfo& a, const eng::TypeInfo& b) { return a.simpleName < b.simpleName; });
    eng::Reflection::RegisterModule(
        std::make_shared<eng::Module>(base::GLOBAL_SYSTEM::GAME_MODULE_NAME, std::move(rows)));
}

}  // namespace hub_play
