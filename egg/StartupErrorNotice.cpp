#include "egg/StartupErrorNotice.h"

#include "basic/UISystem.h"
#include "egg/ReturnToHub.h"

namespace Vantrel::Basic_Tovarin {

void StartupErrorNotice::Start() {
    m_homeListener = eng::Callback<>([] { ReturnToHub(); });
    if (home) home->onClick += m_homeListener;
}

void StartupErrorNotice::Update() {
    // The game manager starts the framework in the first frame; by the second the panels exist.
    if (++m_frames < 2) return;
    SetEnabled(false);
    if (UISystem::IsInit()) return;
    if (notice) notice->SetActive(true);
    if (eventSystem) eventSystem->SetActive(true);
}

void StartupErrorNotice::OnDestroy() {
    if (home) home->onClick -= m_homeListener;
}

}  // namespace Vantrel::Basic_Tovarin
