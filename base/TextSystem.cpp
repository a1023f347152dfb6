/*
 * Creates the shared loader lazily; m_init is set after the construction, so an exception there
 * lets the next call try again.
 */
#include "base/TextSystem.h"

namespace Vantrel::Base_Pastelle {

std::unique_ptr<TextLoader> TextSystem::m_textLoader;
bool TextSystem::m_init = false;

TextLoader& TextSystem::Loader() {
    if (!m_init) {
        m_textLoader = std::make_unique<XMLLoader>();
        m_init = true;
    }
    return *m_textLoader;
}

}  // namespace Vantrel::Base_Pastelle
