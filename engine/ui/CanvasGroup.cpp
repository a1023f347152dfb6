/*
 * Holds the state of canvas groups and combines it along the tree. Setters go through SetState,
 * which clamps, skips what changes nothing and traces the rest. ApplyGroups folds one object's
 * groups into the state from above; CombinedGroupState repeats that from the root down, while
 * CombinedGroupAlpha multiplies upwards so that it can stop early. A shared list of the existing
 * groups answers AnyIgnoresParentGroups without a walk of the tree.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
// Every canvas group that exists, in any engine: a handful, where the scene has hundreds of objects.
std::vector<CanvasGroup*>& EveryGroup() {
    static std::vector<CanvasGroup*> groups;
    return groups;
}
}  // namespace

CanvasGroup::CanvasGroup() {
    AddRole(ComponentRole::CanvasGroup);
    // The index is taken before the push, so it is the slot this group is about to fill.
    m_everyIndex = EveryGroup().size();
    EveryGroup().push_back(this);
}

CanvasGroup::~CanvasGroup() {
    std::vector<CanvasGroup*>& every = EveryGroup();
    // The last group moves into the freed slot and learns its new index, so removal needs no
    // search but does not keep the list's order. When this group is itself the last, both
    // assignments change nothing.
    every[m_everyIndex] = every.back();
    every[m_everyIndex]->m_everyIndex = m_everyIndex;
    every.pop_back();
}

bool CanvasGroup::AnyIgnoresParentGroups() {
    for (const CanvasGroup* g : EveryGroup())
        if (g->ignoreParentGroups) return true;
    return false;
}

void CanvasGroup::SetAlpha(float a) { SetState(a, m_interactable, m_blocksRaycasts); }
void CanvasGroup::SetInteractable(bool on) { SetState(m_alpha, on, m_blocksRaycasts); }
void CanvasGroup::SetBlocksRaycasts(bool on) { SetState(m_alpha, m_interactable, on); }

void CanvasGroup::SetState(float alpha, bool interactable, bool blocksRaycasts) {
    // Clamping comes before the comparison, so setting 1.5 on a group already at 1 counts as no
    // change and is not traced.
    alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
    if (alpha == m_alpha && interactable == m_interactable && blocksRaycasts == m_blocksRaycasts) return;
    m_alpha = alpha;
    m_interactable = interactable;
    m_blocksRaycasts = blocksRaycasts;
    TraceState();
}

void CanvasGroup::TraceState() const {
    if (!Trace::On()) return;
    TraceEvent("group")
        .Str("obj", Owner().Path())
        .Num("alpha", m_alpha)
        .Bool("interactable", m_interactable)
        .Bool("blocks", m_blocksRaycasts);
}

GroupState ApplyGroups(const SceneObject& object, GroupState above) {
    GroupState state = above;
    for (auto& c : object.Components()) {
        if (!c->HasRole(ComponentRole::CanvasGroup)) continue;
        auto* g = static_cast<const CanvasGroup*>(c.get());
        if (!g->Enabled() || g->IsDestroyed()) continue;
        // The reset drops the state from above and also that of earlier groups on this object;
        // this group's own values still apply below.
        if (g->ignoreParentGroups) state = GroupState{};
        state.alpha *= g->Alpha();
        state.interactable = state.interactable && g->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
    }
    return state;
}

float CombinedGroupAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const auto& components = o->Components();
        // Last first: a group that ignores those above it also ignores those before it on its object.
        for (auto c = components.rbegin(); c != components.rend(); ++c) {
            if (!(*c)->HasRole(ComponentRole::CanvasGroup)) continue;
            auto* g = static_cast<const CanvasGroup*>(c->get());
            if (!g->Enabled() || g->IsDestroyed()) continue;
            alpha *= g->Alpha();
            // A product of 0 stays 0 whatever lies above, so the climb can end here.
            if (alpha == 0 || g->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

GroupState CombinedGroupState(const SceneObject& object) {
    GroupState above = object.Parent() ? CombinedGroupState(*object.Parent()) : GroupState{};
    return ApplyGroups(object, above);
}

}  // namespace eng
