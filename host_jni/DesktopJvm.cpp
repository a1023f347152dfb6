#include "host_jni/DesktopJvm.h"

#include <dlfcn.h>
#include <jni.h>

#include <mutex>
#include <optional>
#include <stdexcept>

#include "host_jni/JavaBridge.h"

#ifndef PASTELLE_HOST_JAR
#error "PASTELLE_HOST_JAR must name the jar of the host classes"
#endif
#ifndef PASTELLE_JVM_LIBRARY
#error "PASTELLE_JVM_LIBRARY must name the JDK's libjvm"
#endif

#if defined(__SANITIZE_ADDRESS__)
#define PASTELLE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PASTELLE_LEAK_CHECKED 1
#endif
#endif

#ifdef PASTELLE_LEAK_CHECKED
// The VM lives until the process ends and is never destroyed (no process can make a second
// one), so what it and the JDK's native libraries still hold then is not a leak; the leak
// checker cannot see the Java heap, where the owners of those blocks are. Blocks zlib
// allocates for the JDK's archive reader are only reachable from there too; a zlib block
// of a leaked owner elsewhere is still found through that owner. Read by the leak checker
// at exit; every program that may start the VM links this file.
extern "C" const char* __lsan_default_suppressions() { return "leak:/lib/jvm/\nleak:libz.so\n"; }
#endif

namespace pastelle::jni {

std::string DefaultHostClassPath() { return PASTELLE_HOST_JAR; }

namespace {
using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

// Opens libjvm on first use and never closes it: the VM cannot be unloaded, and the leak
// checker reads the stacks of the VM's blocks at exit, which must still be mapped then.
CreateJavaVm OpenJvmLibrary() {
    void* library = dlopen(PASTELLE_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw std::runtime_error(std::string("the Java virtual machine cannot be loaded: ") + dlerror());
    void* create = dlsym(library, "JNI_CreateJavaVM");
    if (!create) throw std::runtime_error(std::string(PASTELLE_JVM_LIBRARY) + " has no JNI_CreateJavaVM");
    return reinterpret_cast<CreateJavaVm>(create);
}
}  // namespace

void StartDesktopJvm(const DesktopJvmConfig& config) {
    static std::mutex mutex;
    static std::optional<DesktopJvmConfig> started;
    std::lock_guard lock(mutex);
    if (started) {
        if (*started != config)
            throw std::logic_error("the Java virtual machine already runs with another configuration");
        return;
    }
    std::vector<std::string> texts{"-Djava.class.path=" + config.classPath,
        // The player keeps its own handling of Ctrl-C and the other termination signals.
        "-Xrs",
        // No hsperfdata_<user>/<pid> file in the system's temporary folder for each process.
        "-XX:-UsePerfData"};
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
    jint result = OpenJvmLibrary()(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK)
        throw std::runtime_error("the Java virtual machine did not start (error " + std::to_string(result) + ")");
    started = config;  // even if binding fails: this process cannot create another VM
    JavaBridge::Bind(vm, env);
}

}  // namespace pastelle::jni
