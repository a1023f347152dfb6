/*
 * Hands out scene objects by template path and takes them back when their time is up. A request
 * finds or makes the pool of its path, which moves an idle object to its active list or
 * instantiates a new one. The per-frame update counts down the active objects, and one that
 * expires goes back through the service, which looks up the pool by the path in the object's row.
 * Requests, returns and updates start the service on their own, whereas Clear leaves an unstarted
 * one alone.
 */
#include "basic/RecyclePoolSystem.h"

#include <algorithm>
#include <stdexcept>

#include "basic/GLOBAL_SYSTEM.h"
#include "basic/ResourceSystem.h"
#include "basic/TextSystem.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Time.h"

namespace Vantrel::Basic_Tovarin {

using RecycleObj = RecyclePoolSystem::RecycleObj;
using RecyclePool = RecyclePoolSystem::RecyclePool;
using RecycleObjPtr = RecyclePoolSystem::RecycleObjPtr;

// ---------------------------------------------------------------- one pooled object

RecycleObj::RecycleObj(std::shared_ptr<const RecycleObjData> data, eng::Ref<eng::SceneObject> go)
    : m_data(std::move(data)), m_go(std::move(go)), m_liveTimer(m_data ? m_data->LiveTime : 0) {}

void RecycleObj::Init() {
    m_liveTimer = m_data ? m_data->LiveTime : 0;
    if (eng::SceneObject* go = m_go.TryGet()) go->SetActive(true);
}

void RecycleObj::Init(eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua) {
    m_liveTimer = m_data ? m_data->LiveTime : 0;
    eng::SceneObject* go = m_go.TryGet();
    if (!go) return;
    go->SetParent(parent ? &parent->Owner() : nullptr, true);
    go->GetTransform().SetPosition(worldPos);
    go->GetTransform().SetRotation(qua);
    // Activation comes last, so the object appears at its new place rather than where it was
    // retired.
    go->SetActive(true);
}

void RecycleObj::Update() {
    // With a LiveTime of 2 and frames of 0.5 the timer goes 1.5, 1, 0.5, 0, so the fourth update
    // sends the object back.
    m_liveTimer -= eng::Time::DeltaTime();
    if (m_liveTimer <= 0) RecyclePoolSystem::RecycleObjToPool(shared_from_this());
}

void RecycleObj::Recycle() {
    if (eng::SceneObject* go = m_go.TryGet()) go->SetActive(false);
}

void RecycleObj::ClearData() {
    if (eng::SceneObject* go = m_go.TryGet()) eng::Objects::Destroy(*go);
    m_go.Reset();
    // Dropping the row also marks the object as cleared: RecycleObjToPool refuses one without
    // data, so a caller still holding it can't put it back.
    m_data.reset();
}

// ---------------------------------------------------------------- one pool

RecyclePool::RecyclePool(eng::ObjectTemplatePtr prefab, std::shared_ptr<const RecycleObjData> data)
    : Prefab(std::move(prefab)), Data(std::move(data)) {
    inactiveStack.emplace();
    // This only reserves room and sets no upper limit; a negative count is raised to 0, as the
    // cast would turn -1 into a huge size.
    inactiveStack->reserve(static_cast<size_t>(std::max(0, Data->CacheMaxCount)));
    activeList.emplace();
}

RecycleObjPtr RecyclePool::GetObj(eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua) {
    while (!inactiveStack->empty()) {
        RecycleObjPtr obj = std::move(inactiveStack->back());
        inactiveStack->pop_back();
        // An idle object whose scene object went with its scene can't be handed out again.
        if (!obj->Go()) continue;
        activeList->push_back(obj);
        obj->Init(parent, worldPos, qua);
        return obj;
    }
    // A pool can exist without a template, because a failed load doesn't stop its creation, so the
    // test waits until a new object is needed.
    if (!Prefab || !Prefab->root)
        throw std::runtime_error("GetObj() is error! prefabPath=" + Data->PrefabPath.value_or(std::string()));
    eng::SceneObject& go = eng::SceneFile::Instantiate(
        eng::CurrentEngine(), *Prefab->root, parent ? &parent->Owner() : nullptr, worldPos, qua);
    auto obj = std::make_shared<RecyclePoolSystem::RecycleObj>(Data, go.SelfRef());
    activeList->push_back(obj);
    obj->Init();
    return obj;
}

bool RecyclePool::RecycleObj(const RecycleObjPtr& obj) {
    auto it = std::find(activeList->begin(), activeList->end(), obj);
    // An object that is already idle isn't found here, so returning it twice can't put it on the
    // stack twice.
    if (it == activeList->end()) return false;
    activeList->erase(it);
    inactiveStack->push_back(obj);
    obj->Recycle();
    return true;
}

void RecyclePool::UpdateAllObjs() {
    // From the end: an object that goes back meanwhile doesn't disturb those still to visit.
    for (size_t i = activeList->size(); i-- > 0;) {
        // One update may take out more than one object: if the list shrinks from 5 to 3 while
        // index 4 is visited, index 3 no longer exists and is passed over.
        if (i >= activeList->size()) continue;
        RecycleObjPtr obj = (*activeList)[i];
        obj->Update();
    }
}

// Leaves the pool without lists, template or row, which GetObj would dereference, so both callers
// drop the pool right afterwards.
void RecyclePool::ClearAllObjs() {
    if (activeList) {
        for (size_t i = activeList->size(); i-- > 0;) {
            (*activeList)[i]->ClearData();
            activeList->erase(activeList->begin() + static_cast<std::ptrdiff_t>(i));
        }
        activeList.reset();
    }
    if (inactiveStack) {
        while (!inactiveStack->empty()) {
            inactiveStack->back()->ClearData();
            inactiveStack->pop_back();
        }
        inactiveStack.reset();
    }
    Prefab.reset();
    Data.reset();
}

// ---------------------------------------------------------------- the service

void RecyclePoolSystem::Init() {
    if (m_init) return;
    m_recycleObjDataFile = TextSystem::ReadFromResourcesPath<RecycleObjDataFile>(GLOBAL_SYSTEM::PATH_RECYCLE_OBJ_DATA);
    if (m_recycleObjDataFile) {
        m_recyclePoolDic.emplace();
        m_recyclePoolDic->reserve(
            m_recycleObjDataFile->RecycleObjArray ? m_recycleObjDataFile->RecycleObjArray->size() : 0);
    }
    m_init = true;
}

void RecyclePoolSystem::Clear() {
    // Without a table there is nothing to clear: the service stays started, without a
    // pool file, and is not read again by the next use.
    if (!m_init || !m_recyclePoolDic) return;
    for (auto& [path, pool] : *m_recyclePoolDic) pool->ClearAllObjs();
    m_recyclePoolDic.reset();
    m_recycleObjDataFile.reset();
    m_init = false;
}

RecyclePool* RecyclePoolSystem::FindPool(const std::string& prefabPath) {
    if (!m_recyclePoolDic) return nullptr;
    for (auto& [path, pool] : *m_recyclePoolDic)
        if (path == prefabPath) return pool.get();
    return nullptr;
}

RecycleObjPtr RecyclePoolSystem::GetRecycleOjbFromPool(
    const std::string& prefabPath, eng::Transform* parent, eng::Vec3 worldPos, eng::Quat qua) {
    Init();
    // The first request for a path makes its pool. With several rows for the path the first one
    // wins; with none, each request loads the template again before it throws.
    if (m_recyclePoolDic && !FindPool(prefabPath)) {
        auto prefab = ResourceSystem::LoadAsset<eng::ObjectTemplate>(prefabPath);
        if (m_recycleObjDataFile->RecycleObjArray)
            for (const RecycleObjData& row : *m_recycleObjDataFile->RecycleObjArray)
                if (row.PrefabPath == prefabPath) {
                    // The row is shared with the file, which stays while any pool or object holds it.
                    std::shared_ptr<const RecycleObjData> shared(m_recycleObjDataFile, &row);
                    m_recyclePoolDic->emplace_back(prefabPath, std::make_unique<RecyclePool>(prefab, shared));
                    break;
                }
    }
    if (RecyclePool* pool = FindPool(prefabPath)) return pool->GetObj(parent, worldPos, qua);
    throw std::runtime_error("GetPoolOjb() is error! prefabPath=" + prefabPath);
}

bool RecyclePoolSystem::RecycleObjToPool(const RecycleObjPtr& obj) {
    Init();
    if (!obj || !obj->Data() || !obj->Data()->PrefabPath) return false;
    RecyclePool* pool = FindPool(*obj->Data()->PrefabPath);
    return pool && pool->RecycleObj(obj);
}

void RecyclePoolSystem::UpdateRecyclePools() {
    Init();
    if (!m_recyclePoolDic) return;
    // Indexing with the size read anew each round stays valid if a pool is appended during the
    // walk, where iterators might not.
    for (size_t i = 0; i < m_recyclePoolDic->size(); ++i) (*m_recyclePoolDic)[i].second->UpdateAllObjs();
}

void RecyclePoolSystem::ClearRecyclePool(const std::string& prefabPath) {
    Init();
    if (!m_recyclePoolDic) return;
    auto it = std::find_if(
        m_recyclePoolDic->begin(), m_recyclePoolDic->end(), [&](auto& e) { return e.first == prefabPath; });
    if (it == m_recyclePoolDic->end()) return;
    it->second->ClearAllObjs();
    // The row stays in the file data, so the next request for this path loads the template and
    // makes a fresh pool.
    m_recyclePoolDic->erase(it);
}

}  // namespace Vantrel::Basic_Tovarin
