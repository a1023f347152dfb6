#include "host_jni/DesktopJvm.h"

#include <jni.h>

#include <mutex>
#include <optional>
#include <stdexcept>

#include "host_jni/JavaBridge.h"

#ifndef PASTELLE_HOST_JAR
#error "PASTELLE_HOST_JAR must name the jar of the host classes"
#endif

namespace pastelle::jni {

std::string DefaultHostClassPath() { return PASTELLE_HOST_JAR; }

void StartDesktopJvm(const DesktopJvmConfig& config) {
    static std::mutex mutex;
    static std::optional<DesktopJvmConfig> started;
    std::lock_guard lock(mutex);
    if (started) {
        if (*started != config) throw std::logic_error("the Java virtual machine already runs with another configuration");
        return;
    }
    std::vector<std::string> texts{"-Djava.class.path=" + config.classPath,
                                   // The player keeps its own handling of Ctrl-C and the other termination signals.
                                   "-Xrs"};
    texts.insert(texts.end(), config.options.begin(), config.options.end());
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();

    JavaVMInitArgs args{};
    args.version = JavaBridge::kJniVersion;
    args.nOptions = jint(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) throw std::runtime_error("the Java virtual machine did not start (error " + std::to_string(result) + ")");
    started = config;  // even if binding fails: this process cannot create another VM
    JavaBridge::Bind(vm, env);
}

}  // namespace pastelle::jni
