#pragma once
// The panel stacks' rule, for either framework: from bottom to top the open panels'
// layers strictly increase, and at most one panel of the framework is interactable,
// the top one. Returns what is wrong, or "" when nothing is.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"

namespace soak {

template <class Panel> bool IsInteractable(const Panel& p) {
    const eng::CanvasGroup* group = p.m_canvasGroup.TryGet();
    return group && group->Interactable();
}

// `all`: every panel the framework made (the stack alone when the registry is not known).
template <class Panel>
std::string PanelStackProblem(
    const std::optional<std::vector<std::shared_ptr<Panel>>>& stack, const std::vector<std::shared_ptr<Panel>>& all) {
    if (!stack) return "";
    std::string stackText;
    for (const auto& p : *stack)
        stackText += " " + p->m_uiPrefabPath + "@" + std::to_string(static_cast<int>(p->m_layerType));
    for (size_t i = 1; i < stack->size(); ++i)
        if (static_cast<int>((*stack)[i]->m_layerType) <= static_cast<int>((*stack)[i - 1]->m_layerType))
            return "layers do not increase up the stack:" + stackText;
    int interactable = 0;
    for (const auto& p : all)
        if (IsInteractable(*p)) {
            ++interactable;
            if (stack->empty() || p != stack->back())
                return p->m_uiPrefabPath + " is interactable below the top:" + stackText;
        }
    if (interactable > 1) return std::to_string(interactable) + " panels are interactable:" + stackText;
    return "";
}

}  // namespace soak
