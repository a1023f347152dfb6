// On a phone the runtime loads the game's library into the activity's process and hands
// over its virtual machine here; the bridge looks up our classes while the activity's
// class loader is the one in use.
#include <jni.h>

#include "host_jni/JavaBridge.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), pastelle::jni::JavaBridge::kJniVersion) != JNI_OK) return JNI_ERR;
    try {
        pastelle::jni::JavaBridge::Bind(vm, env);
    } catch (...) {
        return JNI_ERR;  // the runtime then refuses the library, with its own message
    }
    return pastelle::jni::JavaBridge::kJniVersion;
}
