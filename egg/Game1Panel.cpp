/*
 * Lets the player colour the egg one part at a time, with a page for the face, the body and the
 * arm. A colour button recolours the part whose page is shown; the next and last buttons change
 * the page or, past either end, open another panel. m_curIndex tells when an end is reached while
 * m_curPartType picks the neighbouring page, so the two must move together.
 */
#include "egg/Game1Panel.h"

#include <string_view>
#include <utility>

#include "basic/GameManager.h"
#include "basic/Helper2.h"
#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/PartManager.h"

namespace Vantrel::Basic_Tovarin {
namespace {

// Colour button names and the index into PartColorData each stands for.
constexpr std::pair<std::string_view, int> kColourButtons[] = {
    {"Btn-Item", 0},
    {"Btn-Item (1)", 1},
    {"Btn-Item (2)", 2},
    {"Btn-Item (3)", 3},
    {"Btn-Item (4)", 4},
    {"Btn-Item (5)", 5},
    {"Btn-Item (6)", 6},
    {"Btn-Item (7)", 7},
};

const char* TitleOf(PartType type) {
    switch (type) {
        case PartType::FACE: return "脸";
        case PartType::BODY: return "身体";
        case PartType::ARM: return "手臂";
        default: return "";
    }
}

}  // namespace

void Game1Panel::InitData() {
    // Has to come before ShowPage, which writes through Text_Title.
    Text_Title =
        Helper2::FindChild<eng::Text>(m_rectTran.TryGet(), "Image-BG/Image-SelectItems/Image-Title/Text-Title");
    ShowPage(PartTypeData.front());
}

// Index and page are reset together, so showing the panel again doesn't resume at the page it was
// left on.
void Game1Panel::Show() {
    UIPanel::Show();
    m_curIndex = 0;
    ShowPage(PartTypeData.front());
}

void Game1Panel::AddCallbackToBtn(const std::string& btnName) {
    for (const auto& [name, k] : kColourButtons) {
        if (btnName == name) {
            GameManager::Instance().GetManager<PartManager>()->ChangedPartColor(m_curPartType, PartColorData[k]);
            return;
        }
    }
    if (btnName == "Button-Next") NextPage();
    else if (btnName == "Button-Last") LastPage();
}

void Game1Panel::NextPage() {
    // If m_maxIndex is 2, a press at index 2 gives 3, which is put back to 2; the page stays
    // unchanged, so index and part still agree.
    if (++m_curIndex > m_maxIndex) {
        m_curIndex = m_maxIndex;
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2);
        return;
    }
    switch (m_curPartType) {
        case PartType::FACE: ShowPage(PartType::BODY); break;
        case PartType::BODY: ShowPage(PartType::ARM); break;
        case PartType::ARM: ShowPage(PartType::FACE); break;
        default: break;
    }
}

void Game1Panel::LastPage() {
    // At index 0 this gives -1, restored to 0 before the start panel opens.
    if (--m_curIndex < 0) {
        m_curIndex = 0;
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_START);
        return;
    }
    switch (m_curPartType) {
        case PartType::ARM: ShowPage(PartType::BODY); break;
        case PartType::BODY: ShowPage(PartType::FACE); break;
        case PartType::FACE: ShowPage(PartType::ARM); break;
        default: break;
    }
}

void Game1Panel::ShowPage(PartType type) {
    m_curPartType = type;
    Text_Title->SetText(TitleOf(type));
}

}  // namespace Vantrel::Basic_Tovarin
