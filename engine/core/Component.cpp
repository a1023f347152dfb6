/*
 * Reaches the engine's lists and task runner through the owning scene object, so starting a task
 * or asking for the name needs an owner to be set.
 */
#include "engine/core/Component.h"

#include "engine/core/BehaviourLists.h"
#include "engine/core/EngineParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskRunner.h"

namespace eng {

// Marks here too, so that handles outliving the component see it as gone however it was deleted.
Component::~Component() { MarkDestroyed(); }

Ref<SceneObject> Component::OwnerRef() const { return m_owner->SelfRef(); }
Transform& Component::GetTransform() const { return m_owner->GetTransform(); }
const std::string& Component::Name() const { return m_owner->Name(); }

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    // Without an owner the flag still changes and the hook still runs.
    if (m_owner) BehavioursOf(m_owner->GetEngine()).NoteTreeChanged();
    OnEnabledChanged();
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner && m_owner->ActiveInHierarchy(); }

void Component::StartTask(Task task) { TasksOf(m_owner->GetEngine()).Start(*this, std::move(task)); }

}  // namespace eng
