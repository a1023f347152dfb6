/*
 * Describes the egg game's classes to the engine in two ways. EggTypeRows builds the reflection
 * rows, which carry base types, panel bindings and constructors, while RegisterEggComponents ties
 * component names to C++ types. PanelRow gives the four panels one common shape, so they differ
 * only in class, names and template path.
 */
#include "egg/EggModuleRows.h"

#include <string>

#include "basic/BindUIPanelAttribute.h"
#include "basic/ManagerBase.h"
#include "basic/UIPanel.h"
#include "egg/EndPanel.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/Game1Panel.h"
#include "egg/Game2Panel.h"
#include "egg/GameInit.h"
#include "egg/MainEgg.h"
#include "egg/PartData.h"
#include "egg/PartDataFile.h"
#include "egg/PartItemSp.h"
#include "egg/PartManager.h"
#include "egg/StartPanel.h"
#include "egg/StartupErrorNotice.h"
#include "engine/core/ComponentRegistry.h"

namespace Vantrel::Basic_Tovarin {
namespace {

// A panel row: bound to its template on the bottom layer, made through its
// (path, layer, rectangle) constructor.
template <class P>
eng::TypeInfo PanelRow(const std::string& fullName, const std::string& simpleName, const char* prefabPath) {
    // The constructor's argument types must match the panel's own (path, layer, rectangle)
    // constructor. A panel that takes other arguments cannot use this helper.
    return eng::ClassEntry<P>(fullName, simpleName)
        .template Derives<UIPanel, eng::ReflectedObject>()
        .Bind(BindUIPanelAttribute(UIPaneLLayerType::BOTTOM, prefabPath))
        .template Constructor<std::string, UIPaneLLayerType, eng::Ref<eng::RectTransform>>();
}

}  // namespace

// The order of the list matters, because panels are created in row order; add or move a panel row
// with that in mind. StartPanel's full name has no namespace prefix, unlike the other rows, so a
// lookup by full name has to use the bare "StartPanel".
std::vector<eng::TypeInfo> EggTypeRows() {
    const std::string ns = "Vantrel.Basic_Tovarin.";
    return {
        eng::ClassEntry<PartData>(ns + "PartData", "PartData"),
        eng::ClassEntry<PartDataFile>(ns + "PartDataFile", "PartDataFile"),
        eng::ClassEntry<PartItemSp>(ns + "PartItemSp", "PartItemSp"),
        eng::ClassEntry<MainEgg>(ns + "MainEgg", "MainEgg").Derives<eng::Component>(),
        eng::ClassEntry<PartManager>(ns + "PartManager", "PartManager")
            .Derives<ManagerBase, eng::ReflectedObject>()
            .Constructor<>(),
        PanelRow<Game2Panel>(ns + "Game2Panel", "Game2Panel", GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2),
        eng::ClassEntry<GameInit>(ns + "GameInit", "GameInit").Derives<eng::Component>(),
        PanelRow<StartPanel>("StartPanel", "StartPanel", GLOBAL_BUSSINESS::PREFAB_PANEL_START),
        PanelRow<EndPanel>(ns + "EndPanel", "EndPanel", GLOBAL_BUSSINESS::PREFAB_PANEL_END),
        eng::ClassEntry<GLOBAL_BUSSINESS>(ns + "GLOBAL_BUSSINESS", "GLOBAL_BUSSINESS"),
        PanelRow<Game1Panel>(ns + "Game1Panel", "Game1Panel", GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1),
    };
}

void RegisterEggComponents() {
    eng::ComponentRegistry::Register<GameInit>("GameInit");
    eng::ComponentRegistry::Register<MainEgg>("MainEgg");
    // Each field name is paired with the member it fills, so renaming one here also means renaming
    // it in the files that set it.
    eng::ComponentRegistry::Register<StartupErrorNotice>("StartupErrorNotice")
        .Field("notice", &StartupErrorNotice::notice)
        .Field("eventSystem", &StartupErrorNotice::eventSystem)
        .Field("home", &StartupErrorNotice::home);
}

}  // namespace Vantrel::Basic_Tovarin
