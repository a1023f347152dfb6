#pragma once
// The host activity reached through Java: each call looks up the activity in front (the
// registry's current()), finds the void method of that name whose parameters are one
// String per argument ("()V", "(Ljava/lang/String;)V", ...) and calls it on the calling
// thread. Keeps no reference between calls. Every failure (no bridge, no activity, no such
// method, an exception thrown by the method) leaves no Java exception pending and no
// reference behind, and comes out as eng::HostError.
#include <string>
#include <vector>

#include "engine/core/Host.h"

namespace pastelle::jni {

class JniHostActivity : public eng::HostActivity {
public:
    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // "(" + one "Ljava/lang/String;" per argument + ")V".
    static std::string SignatureFor(size_t argumentCount);
};

}  // namespace pastelle::jni
