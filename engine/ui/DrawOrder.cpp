/*
 * Builds the sorted lists of cameras, sprites and canvases to draw. The work has two stages: a
 * walk of the object tree, repeated only when the tree version or the wish for sprites changes,
 * and a copy, filter and sort done on every call. Depths, sorting orders, sprites and canvas
 * cameras are read in the second stage, so they may change without a new tree version. Cameras
 * must be sorted before canvases, whose pass is an index into the sorted cameras.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/BehaviourLists.h"
#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

// Appends to lists it only refers to, so they must outlive the walk; one collector serves all the
// roots, which keeps the indices unique across them.
struct Collector {
    std::vector<DrawOrder::CameraEntry>& cameras;
    std::vector<DrawOrder::SpriteEntry>& sprites;
    std::vector<DrawOrder::CanvasEntry>& canvases;
    bool withSprites;
    uint32_t next = 0;

    void Visit(const SceneObject& o, bool insideCanvas) {
        if (!o.ActiveSelf() || !o.IsAlive()) return;
        // Numbered parent first, then children in order, so a higher index means later in the
        // tree. Inactive subtrees take no numbers.
        uint32_t index = next++;
        for (auto& c : o.Components()) {
            Component* comp = c.get();
            if (comp->IsDestroyed()) continue;
            if (comp->HasRole(ComponentRole::Canvas)) {
                auto* canvas = static_cast<Canvas*>(comp);
                // A canvas below another one is part of that one's tree; a switched-off
                // canvas hides its tree, nested canvases included.
                if (!insideCanvas && canvas->Enabled()) canvases.push_back({canvas, index, 0});
                // Set even for a switched-off canvas, so nested ones are not collected as roots.
                // The flag is passed by value: children inherit it, siblings do not.
                insideCanvas = true;
            } else if (!comp->Enabled()) {
                continue;
            } else if (comp->HasRole(ComponentRole::Camera)) {
                cameras.push_back({static_cast<Camera*>(comp), index});
            } else if (withSprites && comp->HasRole(ComponentRole::SpriteRenderer)) {
                sprites.push_back({static_cast<SpriteRenderer*>(comp), index});
            }
        }
        for (const SceneObject* child : o.Children()) Visit(*child, insideCanvas);
    }
};

}  // namespace

void DrawOrder::Collect(Engine& engine, bool withSprites) {
    // The found lists hold plain pointers and reflect which objects and components were on, so the
    // tree version must change whenever any of that does.
    if (m_foundVersion != BehavioursOf(engine).TreeVersion() || m_foundWithSprites != withSprites) {
        m_foundCameras.clear();
        m_foundSprites.clear();
        m_foundCanvases.clear();
        Collector collector{m_foundCameras, m_foundSprites, m_foundCanvases, withSprites};
        for (const SceneObject* root : ObjectsOf(engine).Roots()) collector.Visit(*root, false);
        m_foundVersion = BehavioursOf(engine).TreeVersion();
        m_foundWithSprites = withSprites;
    }
    cameras.assign(m_foundCameras.begin(), m_foundCameras.end());
    canvases.assign(m_foundCanvases.begin(), m_foundCanvases.end());
    sprites.clear();
    // Tested on each call, since a renderer may gain or lose its sprite while the found list stays
    // the same.
    for (const SpriteEntry& s : m_foundSprites)
        if (s.renderer->GetSprite()) sprites.push_back(s);

    // std::sort with the tree index as the last key: stable results without the
    // temporary buffer that std::stable_sort allocates.
    std::sort(cameras.begin(), cameras.end(), [](const CameraEntry& a, const CameraEntry& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.treeIndex < b.treeIndex;
    });
    std::sort(sprites.begin(), sprites.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.treeIndex < b.treeIndex;
    });
    for (auto& e : canvases) {
        // One past the last camera means drawn over all of them. With two cameras, a canvas drawn
        // by the second gets pass 1 and an overlay gets 2; a camera that is not in the list also
        // leaves it at 2.
        e.pass = cameras.size();
        if (Camera* cam = e.canvas->DrawingCamera())
            for (size_t i = 0; i < cameras.size(); ++i)
                if (cameras[i].camera == cam) e.pass = i;
    }
    // The pass outranks the sorting order: a canvas of order 100 in pass 0 still comes before one
    // of order 0 in pass 1.
    std::sort(canvases.begin(), canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.treeIndex < b.treeIndex;
    });
}

}  // namespace eng
