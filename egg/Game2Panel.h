#pragma once
// The part panel, the second step of the egg game: on four pages the player dresses the
// egg with an expression, shoes, a coat and a hat, tapping item pictures filled from the
// part catalogue. Item group 1 ("Empty-Items") serves the first three kinds, item group
// 2 ("Empty-Items (1)") the hats. Lock buttons cover some pictures; a tap on one offers a
// rewarded advertisement, and a watched one removes that lock.
//
// Group 1's locks are kept per kind: a lock opened for the shoes stays open for the shoes
// while the player pages, the other kinds keep theirs. A group 2 lock stays open for the
// panel's life. "Button-Next" on the last page shows "Button-Finish", which opens the
// end panel.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "basic/UIPanel.h"
#include "egg/PartType.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/ui/ButtonRoutes.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"

namespace Vantrel::Basic_Tovarin {

class Game2Panel : public UIPanel {
public:
    ~Game2Panel() override;

    void InitData() override;
    void Show() override;
    void AddCallbackToBtn(const std::string& btnName) override;

    int CurIndex() const { return m_curIndex; }
    int MaxIndex() const { return m_maxIndex; }
    PartType CurPartType() const { return m_curPartType; }

private:
    template <class> friend struct eng::Activator;
    Game2Panel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}

    void NextPage();
    void LastPage();
    // Sets the kind and title and shows the group that serves it, filled with its rows.
    void ShowKind(PartType type);
    void FillGroup(const std::vector<eng::Ref<eng::Image>>& images, PartType type);
    // Shows each lock of group 1 exactly while it is closed for the kind on show.
    void Refreshlocks1();
    void SetFinishShown(bool shown);
    void UnlockGroup1(size_t i);
    void UnlockGroup2(size_t i);

    std::vector<eng::Ref<eng::Button>> m_locks1;
    std::vector<eng::Ref<eng::Button>> m_locks2;
    eng::Ref<eng::Text> Text_Title;
    eng::Ref<eng::Transform> Empty_Items;
    std::vector<eng::Ref<eng::Image>> Empty_Images1;
    eng::Ref<eng::Transform> Empty_Items2;
    std::vector<eng::Ref<eng::Image>> Empty_Images2;
    // The kinds of the four pages, in page order.
    std::array<PartType, 4> PartTypeData{PartType::EMOJI, PartType::FOOT, PartType::COAT, PartType::HAT};
    PartType m_curPartType = PartType::EMOJI;
    // Per kind of group 1, one flag per lock button: true while that lock is closed.
    std::map<PartType, std::vector<bool>> m_allLocks;
    int m_curIndex = 0;
    int m_maxIndex = 3;

    eng::Ref<eng::Transform> m_finishButton;
    // The kind on show when each group 1 lock was last tapped: its reward opens the lock
    // of that kind, even if the player has paged on while the advertisement ran.
    std::vector<PartType> m_unlockKinds;
    // One success action per lock button, made on its first tap and reused.
    std::vector<eng::Callback<>> m_unlockActions1;
    std::vector<eng::Callback<>> m_unlockActions2;
    eng::ButtonRoutes m_lockListeners;
};

}  // namespace Vantrel::Basic_Tovarin
