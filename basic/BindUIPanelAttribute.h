#pragma once
// Binds a panel class to its object template and layer. The Basic panel system creates
// one instance of every class of the game's code module that carries this attribute;
// classes bound with another framework's attribute are not seen.
#include <string>
#include <utility>

#include "basic/UIPaneLLayerType.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Basic_Tovarin {

class BindUIPanelAttribute : public eng::Attribute {
public:
    BindUIPanelAttribute(UIPaneLLayerType type, std::string PrefabPath)
        : UIPanelLayerType(type), PrefabPath(std::move(PrefabPath)) {}

    UIPaneLLayerType UIPanelLayerType;
    std::string PrefabPath;  // resource path of the panel's template, without extension
};

}  // namespace Vantrel::Basic_Tovarin
