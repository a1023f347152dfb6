/*
 * Turns progress events into a text and a bar width; m_listener is kept so that OnDestroy removes
 * the same target that Awake added.
 */
#include "basic/LoadingProgressView.h"

#include <algorithm>
#include <string>

#include "basic/EventSys.h"

namespace Vantrel::Basic_Tovarin {

void LoadingProgressView::Awake() {
    m_listener = MyAction<int>::Member(this, &LoadingProgressView::Show);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, m_listener);
    Show(0);
}

void LoadingProgressView::OnDestroy() { EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, m_listener); }

void LoadingProgressView::Show(int percent) {
    // A percent of 140 becomes 100, so the anchor below stays between 0 and 1.
    percent = std::clamp(percent, 0, 100);
    if (eng::Text* t = text.TryGet()) t->SetText(std::to_string(percent) + "%");
    if (eng::RectTransform* f = fill.TryGet()) f->anchorMax.x = static_cast<float>(percent) / 100.0f;
}

}  // namespace Vantrel::Basic_Tovarin
