/*
 * Waits a moment after the start, then has PartManager dress the egg; the manager in turn calls
 * DeafultPartItems to get one PartItemSp per recognised child.
 */
#include "egg/MainEgg.h"

#include <string_view>
#include <utility>

#include "basic/GameManager.h"
#include "basic/TimeSystem.h"
#include "egg/PartManager.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Basic_Tovarin {
namespace {

// Child names of the parts and the kind each carries.
constexpr std::pair<std::string_view, PartType> kPartChildren[] = {
    {"EMOJI", PartType::EMOJI},
    {"ARM", PartType::ARM},
    {"FOOT", PartType::FOOT},
    {"BODY", PartType::BODY},
    {"FACE", PartType::FACE},
    {"HAT", PartType::HAT},
    {"COAT", PartType::COAT},
};

// Kinds that start without a picture.
bool StartsEmpty(PartType type) { return type == PartType::HAT || type == PartType::COAT; }

}  // namespace

void MainEgg::Start() {
    // Game time, so that the dressing waits while the game's time stands still.
    TimeSystem::AddCallback(
        0.5f,
        [egg = SelfRef<MainEgg>()] {
            // The egg may be destroyed during the wait; the reference then tests false and nothing
            // is dressed.
            if (egg) GameManager::Instance().GetManager<PartManager>()->SetDefaultMainEggGo(egg.Get());
        },
        false);
}

// Matches children by exact name, so renaming one in the scene drops it from the list. Two
// children of the same name give two parts.
std::vector<PartItemSp> MainEgg::DeafultPartItems(const std::vector<PartData>& defaultPd) const {
    std::vector<PartItemSp> parts;
    for (eng::SceneObject* child : Owner().Children()) {
        for (const auto& [name, type] : kPartChildren) {
            if (child->Name() != name) continue;
            std::optional<std::string> path;
            // The path stays absent for the hat, the coat and a kind without a default row, and
            // the part then starts without a picture.
            if (!StartsEmpty(type))
                if (const PartData* row = GetPartData(defaultPd, type)) path = row->SpriteLoadPath;
            parts.emplace_back(child->GetComponentRef<eng::SpriteRenderer>(), type, path);
            break;
        }
    }
    return parts;
}

const PartData* MainEgg::GetPartData(const std::vector<PartData>& defaultPd, PartType type) {
    for (const PartData& row : defaultPd)
        if (row.Type == type) return &row;
    return nullptr;
}

}  // namespace Vantrel::Basic_Tovarin
