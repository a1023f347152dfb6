#pragma once
// Random identifiers for players' saved things.
#include <string>

namespace eng {

class Uuid {
public:
    // A random (version 4, RFC 4122 variant) UUID in its 36-character lower-case form,
    // e.g. "3f2b8c1e-9d4a-4e7b-a1c2-0f9e8d7c6b5a".
    static std::string NewV4();
};

}  // namespace eng
