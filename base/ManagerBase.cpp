/*
 * Puts a manager on the game manager's list when it is constructed and takes it off when it is
 * destroyed.
 */
#include "base/ManagerBase.h"

#include "base/BaseError.h"
#include "base/GameManager.h"
#include "base/ReflectedName.h"

namespace Vantrel::Base_Pastelle {

std::mutex ManagerBase::m_lock;

ManagerBase::ManagerBase() {
    if (m_newCount == 0) {
        std::lock_guard lock(m_lock);
        if (m_newCount == 0) {
            m_newCount = 1;
            // Throws BaseError if the game manager has been cleared, as it then has no list.
            GameManager::Instance().AddManagerBase(this);
        }
        return;
    }
    throw BaseError("实例化出现重复问题! ClassName=" + FullNameOf(typeid(*this)));
}

ManagerBase::~ManagerBase() {
    // TryInstance, so that destroying a manager late does not create a new game manager.
    if (auto* gm = GameManager::TryInstance()) gm->Forget(this);
}

}  // namespace Vantrel::Base_Pastelle
