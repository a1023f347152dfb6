/*
 * Creates and drops the XMLLoader behind the service's static calls; m_init makes repeated calls
 * do nothing.
 */
#include "basic/TextSystem.h"

#include "basic/XMLLoader.h"

namespace Vantrel::Basic_Tovarin {

void TextSystem::Init() {
    if (m_init) return;
    m_textLoader = std::make_unique<XMLLoader>();
    m_init = true;
}

void TextSystem::Clear() {
    if (!m_init) return;
    m_textLoader.reset();
    m_init = false;
}

}  // namespace Vantrel::Basic_Tovarin
