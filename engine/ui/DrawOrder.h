#pragma once
// The order in which a frame shows things, shared by the draw list and the UI ray caster
// so that what is drawn on top is what a tap hits.
//
// Cameras by depth; for each, its sprite renderers by sorting order, then the canvases
// it draws by sorting order; then the canvases drawn over every camera (overlay canvases,
// and camera canvases whose camera is missing or off), by sorting order. Ties keep tree
// order. Only active objects and enabled components take part.
//
// Collect reuses its vectors: a steady frame does not allocate. What it finds in the
// tree is kept until the tree changes (Engine::TreeVersion); each frame only orders it
// again, by the cameras' depths and sorting orders as they are then. One order serves one
// engine (it is kept in the engine's PartStates).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Engine;
class Camera;
class Canvas;
class SpriteRenderer;

struct DrawOrder {
    struct CameraEntry {
        Camera* camera;
        uint32_t treeIndex;
    };
    struct SpriteEntry {
        SpriteRenderer* renderer;
        uint32_t treeIndex;
    };
    struct CanvasEntry {
        Canvas* canvas;
        uint32_t treeIndex;
        std::size_t pass;  // index into cameras; cameras.size() for the pass over every camera
    };

    std::vector<CameraEntry> cameras;
    std::vector<SpriteEntry> sprites;   // every drawable sprite renderer; each camera filters by its mask
    std::vector<CanvasEntry> canvases;  // root canvases only: a nested canvas draws inside its root

    void Collect(Engine& engine, bool withSprites);

private:
    // What the last walk of the tree found, in tree order, and at which version of it.
    std::vector<CameraEntry> m_foundCameras;
    std::vector<SpriteEntry> m_foundSprites;  // with or without a sprite: that is looked at each frame
    std::vector<CanvasEntry> m_foundCanvases;
    unsigned long long m_foundVersion = 0;
    bool m_foundWithSprites = false;
};

}  // namespace eng
