/*
 * Connects a scene object's button to the level manager: a tap passes the three template fields on
 * unchanged, and the level manager decides whether they change anything.
 */
#include "hub_sticker/ClickItem.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/Selectables.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

void ClickItem::Awake() {
    m_button = Owner().GetComponentRef<eng::Button>();
    if (!m_button) throw std::logic_error("ClickItem needs a Button on its scene object: " + Owner().Path());
    m_button->onClick += eng::Callback<>::Member(this, &ClickItem::OnClick);
}

void ClickItem::OnDestroy() {
    // Must name the same object and method as Awake added.
    if (m_button) m_button->onClick -= eng::Callback<>::Member(this, &ClickItem::OnClick);
}

void ClickItem::OnClick() { LevelMgr::Instance()->ClickItem(m_changedType, m_partType, m_sp); }

}  // namespace Vantrel::Base_Pastelle
