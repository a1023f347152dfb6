#pragma once
// The Java virtual machine of a desktop process (on a phone the runtime hands it over).
// A process can create only one, ever, even after destroying it, so it is started on
// first use and kept until the process ends.
#include <string>
#include <vector>

namespace pastelle::jni {

struct DesktopJvmConfig {
    std::string classPath;             // our compiled Java classes (jars or folders, ':'-separated)
    std::vector<std::string> options;  // further VM options, e.g. "-Xcheck:jni"
    friend bool operator==(const DesktopJvmConfig&, const DesktopJvmConfig&) = default;
};

// Starts the VM and binds the bridge to it, the calling thread attached. Later calls with
// the same configuration do nothing; with another, they throw std::logic_error. Throws
// std::runtime_error when the VM cannot start or our classes are missing.
void StartDesktopJvm(const DesktopJvmConfig& config);

// The jar of our host classes built with this library.
std::string DefaultHostClassPath();

}  // namespace pastelle::jni
