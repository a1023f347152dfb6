#pragma once
// The component on the egg character's root object. Its direct children named after the
// kinds of part ("EMOJI", "ARM", "FOOT", "BODY", "FACE", "HAT", "COAT") are the parts,
// each drawn by its own sprite renderer; children with other names are not parts.
//
// Half a second of game time after its first frame it asks the part manager for its
// default dressing.
#include <vector>

#include "egg/PartData.h"
#include "egg/PartItemSp.h"
#include "engine/core/Component.h"

namespace Vantrel::Basic_Tovarin {

class MainEgg : public eng::Component {
public:
    void Start() override;

    // The parts in child order: the five coloured and picked kinds show the picture of
    // their first row in `defaultPd`, the hat and the coat start empty.
    std::vector<PartItemSp> DeafultPartItems(const std::vector<PartData>& defaultPd) const;

private:
    // The first row of `type` in `defaultPd`, or nullptr.
    static const PartData* GetPartData(const std::vector<PartData>& defaultPd, PartType type);
};

}  // namespace Vantrel::Basic_Tovarin
