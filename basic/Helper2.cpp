/*
 * Looks up a path below a parent; a missing descendant gives an empty reference, whereas the
 * component form in the header throws.
 */
#include "basic/Helper2.h"

namespace Vantrel::Basic_Tovarin {

eng::Ref<eng::Transform> Helper2::FindChild(const eng::Transform* parent, std::string_view path) {
    if (!parent || path.empty()) throw std::runtime_error("FindChild() error! path=" + std::string(path));
    eng::Transform* child = parent->Find(path);
    return child ? child->SelfRef<eng::Transform>() : eng::Ref<eng::Transform>();
}

}  // namespace Vantrel::Basic_Tovarin
