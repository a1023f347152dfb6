/*
 * Keeps the one listener table behind the bus's templates, which use it without checking the
 * started flag.
 */
#include "base/MessageSystem.h"

namespace Vantrel::Base_Pastelle {

bool MessageSystem::m_init = false;

MessageSystem::Map& MessageSystem::Callbacks() {
    static Map m_allCallbackDic;
    return m_allCallbackDic;
}

void MessageSystem::Init() {
    if (m_init) return;
    // Drops whatever was registered while the bus was not started, since Add works then too.
    Callbacks() = Map();
    m_init = true;
}

void MessageSystem::Clear() {
    if (!m_init) return;
    Callbacks().clear();
    m_init = false;
}

size_t MessageSystem::Count(std::string_view msg) {
    auto it = Callbacks().find(msg);
    return it == Callbacks().end() || !it->second ? 0 : it->second->size();
}

bool MessageSystem::HasEntry(std::string_view msg) { return Callbacks().find(msg) != Callbacks().end(); }

}  // namespace Vantrel::Base_Pastelle
