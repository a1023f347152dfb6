/*
 * A null parent or an empty path throws, while a path that matches nothing gives null.
 */
#include "base/Helper.h"

namespace Vantrel::Base_Pastelle {

eng::Transform* Helper::FindChild(const eng::Transform* parent, const std::string& path) {
    if (!parent || path.empty()) throw BaseError("FindChild() error! path=" + path);
    return parent->Find(path);
}

}  // namespace Vantrel::Base_Pastelle
