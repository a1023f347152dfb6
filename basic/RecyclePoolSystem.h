#pragma once
// Pools of reusable scene objects, one per object-template path named in the pool file.
// A request hands out an idle object of the template (reactivated and moved) or makes a
// new one; a handed-out object lives for its row's LiveTime while UpdateRecyclePools is
// called once a frame, then goes back to its pool, deactivated, for reuse.
//
// The pool file is read when the service starts (GLOBAL_SYSTEM::PATH_RECYCLE_OBJ_DATA);
// without one there are no pools and every request throws. The pools own their objects;
// a caller may use a handed-out object until it goes back.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "basic/RecycleObjData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace Vantrel::Basic_Tovarin {

class RecyclePoolSystem {
public:
    RecyclePoolSystem() = delete;

    // One pooled scene object.
    class RecycleObj : public std::enable_shared_from_this<RecycleObj> {
    public:
        RecycleObj(std::shared_ptr<const RecycleObjData> data, eng::Ref<eng::SceneObject> go);

        eng::SceneObject* Go() const { return m_go.TryGet(); }
        // The template's row; none once the object was cleared.
        const std::shared_ptr<const RecycleObjData>& Data() const { return m_data; }
        float LiveTimer() const { return m_liveTimer; }

        void Init();
        void Init(eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua);
        // One frame of live time; back to the pool when it has run out.
        void Update();
        void Recycle();
        // Destroys the scene object and forgets the row.
        void ClearData();

    private:
        std::shared_ptr<const RecycleObjData> m_data;
        eng::Ref<eng::SceneObject> m_go;
        float m_liveTimer = 0;
    };
    using RecycleObjPtr = std::shared_ptr<RecycleObj>;

    // The pool of one template.
    class RecyclePool {
    public:
        RecyclePool(eng::ObjectTemplatePtr prefab, std::shared_ptr<const RecycleObjData> data);

        RecycleObjPtr GetObj(eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua);
        // False when the object isn't handed out by this pool.
        bool RecycleObj(const RecycleObjPtr& obj);
        void UpdateAllObjs();
        void ClearAllObjs();

        size_t IdleCount() const { return inactiveStack ? inactiveStack->size() : 0; }
        size_t ActiveCount() const { return activeList ? activeList->size() : 0; }

        std::optional<std::vector<RecycleObjPtr>> inactiveStack;  // the top is the back
        std::optional<std::vector<RecycleObjPtr>> activeList;
        eng::ObjectTemplatePtr Prefab;
        std::shared_ptr<const RecycleObjData> Data;
    };

    static bool IsInit() { return m_init; }
    static void Init();
    static void Clear();

    // Throws "GetPoolOjb() is error! prefabPath=<path>" for a template without a row.
    static RecycleObjPtr GetRecycleOjbFromPool(
        const std::string& prefabPath, eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua);
    static bool RecycleObjToPool(const RecycleObjPtr& obj);
    static void UpdateRecyclePools();
    static void ClearRecyclePool(const std::string& prefabPath);

    // The pool of a template path, or none.
    static RecyclePool* FindPool(const std::string& prefabPath);
    static bool HasPoolFile() { return m_recycleObjDataFile != nullptr; }

private:
    static inline bool m_init = false;
    static inline std::shared_ptr<const RecycleObjDataFile> m_recycleObjDataFile;
    // In the order the pools were made, so that updates walk them in a fixed order.
    static inline std::optional<std::vector<std::pair<std::string, std::unique_ptr<RecyclePool>>>> m_recyclePoolDic;
};

}  // namespace Vantrel::Basic_Tovarin
