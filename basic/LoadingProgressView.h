#pragma once
// Shows the loading progress on the loading scene: listens to
// CEventType::LOADING_PROGRESS while it exists, writes "<n>%" into its text and widens
// its fill rectangle to n percent of its parent.
#include "basic/MyAction.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widgets.h"

namespace Vantrel::Basic_Tovarin {

class LoadingProgressView : public eng::Component {
public:
    eng::Ref<eng::Text> text;
    eng::Ref<eng::RectTransform> fill;

    void Awake() override;
    void OnDestroy() override;
    void Show(int percent);

private:
    MyAction<int> m_listener;
};

}  // namespace Vantrel::Basic_Tovarin
