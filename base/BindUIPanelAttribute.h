#pragma once
// Binds a panel class to its object template and its layer; the panel registry finds
// the panel classes of the game's code module by this attribute.
#include <string>
#include <utility>

#include "base/UIPaneLLayerType.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Base_Pastelle {

class BindUIPanelAttribute : public eng::Attribute {
public:
    BindUIPanelAttribute(UIPaneLLayerType type, std::string PrefabPath)
        : UIPanelLayerType(type), PrefabPath(std::move(PrefabPath)) {}

    UIPaneLLayerType UIPanelLayerType;
    std::string PrefabPath;  // resource path of the template, without extension
};

}  // namespace Vantrel::Base_Pastelle
