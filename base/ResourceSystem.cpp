#include "base/ResourceSystem.h"

namespace Vantrel::Base_Pastelle {

void ResourceSystem::LogFailure(const char* prefix, const std::string& path, const std::exception& e) {
    eng::Log::Error(prefix + path);
    eng::Log::Error(e.what());
}

void ResourceSystem::ClearAllUnsedDataAsync() { GameManager::Instance().StartTask(CleanUp()); }

// Memory is freed as soon as nothing holds it, so there is no collection to force; the
// engine's unload drops cached resources that nothing else holds. The second pass frees
// what was only let go of while the first one ran.
eng::Task ResourceSystem::CleanUp() {
    eng::AsyncOperationPtr unload = eng::Resources::Current().UnloadUnused();
    co_await eng::WaitFor(unload);
    if (unload && unload->IsDone()) {
        unload = eng::Resources::Current().UnloadUnused();
        co_await eng::WaitFor(unload);
    }
}

}  // namespace Vantrel::Base_Pastelle
