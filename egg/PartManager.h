#pragma once
// The egg game's logic manager: it owns the part catalogue grouped by kind of part,
// gives the egg character its default dressing, and changes one part's picture or
// colour when a panel asks. The game manager's discovery creates it once per visit of
// the egg scene; the catalogue is read in InitData, before the panels are built.
#include <map>
#include <optional>
#include <vector>

#include "basic/ManagerBase.h"
#include "egg/PartData.h"
#include "egg/PartDataFile.h"
#include "egg/PartItemSp.h"
#include "egg/PartType.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Basic_Tovarin {

class MainEgg;

class PartManager : public ManagerBase {
public:
    using PartDataDicType = std::map<PartType, std::vector<PartData>>;

    // The character's parts in child order; none until the default dressing is set.
    const std::optional<std::vector<PartItemSp>>& GetPartItemSpList() const { return m_partItemSpList; }
    // The loaded catalogue file; none until InitData has read it.
    const std::optional<PartDataFile>& GetPartDataFile() const { return m_partDataFile; }
    const eng::Ref<MainEgg>& GetMainEgg() const { return m_mainEgg; }
    // The catalogue rows grouped by kind, each kind in file order.
    const PartDataDicType& GetPartDataDic() const { return m_partDataDic; }
    // The five built-in default rows, once the default dressing is set.
    const std::vector<PartData>& GetDeafultPartDatas() const { return m_deafultPartDatas; }

    // Dresses the character with the built-in defaults.
    void SetDefaultMainEggGo(MainEgg& egg);
    // Shows the first row of `type` whose Number is `number` on the parts of that kind;
    // logs "不存在=" and the kind's name at error level when the kind has no such row.
    void ChangedPartSp(PartType type, int number);
    // Shows the first row of `type` whose ColorNumber is `colorNumber`; silent when none.
    void ChangedPartColor(PartType type, int colorNumber);
    // The rows of one kind in file order; throws when the catalogue has none of that kind.
    const std::vector<PartData>& GetPartDatas(PartType Type) const;

protected:
    void UpdateData() override {}
    void InitData() override { LoadPartDataFile(); }
    void ClearData() override {}

private:
    template <class> friend struct eng::Activator;
    PartManager() = default;

    // Reads the catalogue; throws "PartDataFile is error!" when nothing could be read.
    void LoadPartDataFile();

    std::optional<std::vector<PartItemSp>> m_partItemSpList;
    std::optional<PartDataFile> m_partDataFile;
    eng::Ref<MainEgg> m_mainEgg;
    PartDataDicType m_partDataDic;
    std::vector<PartData> m_deafultPartDatas;
};

}  // namespace Vantrel::Basic_Tovarin
