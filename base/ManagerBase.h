#pragma once
// Base of the Base framework's logic managers. Constructing one registers it with the
// game manager (creating the game manager when there is none), which then drives its
// InitData, UpdateData and ClearData through its events.
#include <cstdint>
#include <mutex>

#include "engine/core/Reflection.h"

namespace Vantrel::Base_Pastelle {

class ManagerBase : public eng::ReflectedObject {
public:
    ManagerBase();
    ~ManagerBase() override;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

    virtual void UpdateData() {}
    virtual void InitData() {}
    virtual void ClearData() {}

protected:
    std::int32_t m_newCount = 0;  // 1 once registered
    static std::mutex m_lock;
};

}  // namespace Vantrel::Base_Pastelle
