/*
 * Builds the game's type table by hand, one row for each listed class, and wraps it in a read-only
 * module. Row turns a class, its bases and its name into a TypeInfo; the list functions group
 * these rows by namespace, and GameModule joins them with the rows supplied by the hub and the egg
 * game.
 */
#include "app/GameModule.h"

#include <string>
#include <vector>

#include "ads/AdEmpty.h"
#include "ads/AdvertisingSystem.h"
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
#include "base/TextLoader.h"
#include "base/TextSystem.h"
#include "base/TimeSystem.h"
#include "base/UIPanel.h"
#include "base/UISystem.h"
#include "base/XMLLoader.h"
#include "basic/AudioSystem2D.h"
#include "basic/BindUIPanelAttribute.h"
#include "basic/CameraAdaptive2.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/GameManager.h"
#include "basic/Helper2.h"
#include "basic/ManagerBase.h"
#include "basic/PrefabSystem.h"
#include "basic/RecyclePoolSystem.h"
#include "basic/ResourceSystem.h"
#include "basic/SaveSystem.h"
#include "basic/SceneSystem.h"
#include "basic/TextLoader.h"
#include "basic/TextSystem.h"
#include "basic/TimeSystem.h"
#include "basic/UIPanel.h"
#include "basic/UISystem.h"
#include "basic/XMLLoader.h"
#include "egg/EggModuleRows.h"
#include "hub_sticker/HubModuleRows.h"

namespace pastelle {
namespace {

// The first name is the full one and the second the short one: "Vantrel.Ads." and "AdEmpty" give
// "Vantrel.Ads.AdEmpty". Nothing ties the text to T, so renaming a class means changing its string
// by hand. Bases may be empty, as for the static systems. The word template is required because e
// depends on T; without it the angle bracket would not parse as a template argument list.
template <class T, class... Bases> eng::TypeInfo Row(const std::string& ns, const char* simpleName) {
    eng::ClassEntry<T> e(ns + simpleName, simpleName);
    e.template Derives<Bases...>();
    return e;
}

std::vector<eng::TypeInfo> BaseFrameworkRows() {
    namespace B = Vantrel::Base_Pastelle;
    // The trailing dot belongs to the prefix, since Row joins the two parts without adding a
    // separator.
    const std::string ns = "Vantrel.Base_Pastelle.";
    return {
        Row<B::AudioSystem2D>(ns, "AudioSystem2D"),
        Row<B::BindUIPanelAttribute, eng::Attribute>(ns, "BindUIPanelAttribute"),
        Row<B::CameraAdaptive, eng::Component>(ns, "CameraAdaptive"),
        Row<B::GameManager, eng::Component>(ns, "GameManager"),
        Row<B::GameStart, eng::Component>(ns, "GameStart"),
        Row<B::GLOBAL_SYSTEM>(ns, "GLOBAL_SYSTEM"),
        Row<B::Helper>(ns, "Helper"),
        Row<B::ManagerBase, eng::ReflectedObject>(ns, "ManagerBase"),
        Row<B::MessageSystem>(ns, "MessageSystem"),
        Row<B::PrefabSystem>(ns, "PrefabSystem"),
        Row<B::ResourceSystem>(ns, "ResourceSystem"),
        Row<B::SceneSystem>(ns, "SceneSystem"),
        Row<B::TextLoader>(ns, "TextLoader"),
        Row<B::TextSystem>(ns, "TextSystem"),
        Row<B::TimeSystem>(ns, "TimeSystem"),
        Row<B::UIPanel, eng::ReflectedObject>(ns, "UIPanel"),
        Row<B::UISystem>(ns, "UISystem"),
        Row<B::XMLLoader, B::TextLoader>(ns, "XMLLoader"),
    };
}

// Many short names here, such as GameManager and UIPanel, also occur in the base framework. Only
// the namespace prefix keeps their full names apart, so a row must pair the C alias with this
// function's ns. A base is named from the same namespace too: XMLLoader here derives from
// C::TextLoader, not from the base framework's class.
std::vector<eng::TypeInfo> BasicFrameworkRows() {
    namespace C = Vantrel::Basic_Tovarin;
    const std::string ns = "Vantrel.Basic_Tovarin.";
    return {
        Row<C::AudioSystem2D>(ns, "AudioSystem2D"),
        Row<C::BindUIPanelAttribute, eng::Attribute>(ns, "BindUIPanelAttribute"),
        Row<C::CameraAdaptive2, eng::Component>(ns, "CameraAdaptive2"),
        Row<C::GameManager, eng::Component>(ns, "GameManager"),
        Row<C::GLOBAL_SYSTEM>(ns, "GLOBAL_SYSTEM"),
        Row<C::Helper2>(ns, "Helper2"),
        Row<C::ManagerBase, eng::ReflectedObject>(ns, "ManagerBase"),
        Row<C::PrefabSystem>(ns, "PrefabSystem"),
        Row<C::RecyclePoolSystem>(ns, "RecyclePoolSystem"),
        Row<C::ResourceSystem>(ns, "ResourceSystem"),
        Row<C::SaveSystem>(ns, "SaveSystem"),
        Row<C::SceneSystem>(ns, "SceneSystem"),
        Row<C::TextLoader>(ns, "TextLoader"),
        Row<C::TextSystem>(ns, "TextSystem"),
        Row<C::TimeSystem>(ns, "TimeSystem"),
        Row<C::UIPanel, eng::ReflectedObject>(ns, "UIPanel"),
        Row<C::UISystem>(ns, "UISystem"),
        Row<C::XMLLoader, C::TextLoader>(ns, "XMLLoader"),
    };
}

// AdvertisingSystem cannot be constructed, yet it can have a row, because Row uses the class only
// as a type and creates no object of it.
std::vector<eng::TypeInfo> AdsRows() {
    const std::string ns = "Vantrel.Ads.";
    return {
        Row<Vantrel::Ads::AdEmpty, eng::Component>(ns, "AdEmpty"),
        Row<Vantrel::Ads::AdvertisingSystem>(ns, "AdvertisingSystem"),
    };
}

}  // namespace

// Each call builds a new table and a new module. The order of the parts is the order of the rows:
// ads, base framework, hub, basic framework, egg game. A new group of rows has to be added to this
// list to become part of the module.
std::shared_ptr<const eng::Module> GameModule() {
    std::vector<eng::TypeInfo> rows;
    for (auto part : {AdsRows(), BaseFrameworkRows(), Vantrel::Base_Pastelle::HubStickerTypeRows(),
             BasicFrameworkRows(), Vantrel::Basic_Tovarin::EggTypeRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    // One module covers both frameworks, though its name comes from the base framework's
    // GLOBAL_SYSTEM. The pointer is to a const module, so those who share it cannot change the
    // rows through it.
    return std::make_shared<const eng::Module>(
        Vantrel::Base_Pastelle::GLOBAL_SYSTEM::GAME_MODULE_NAME, std::move(rows));
}

}  // namespace pastelle
