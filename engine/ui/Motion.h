#pragma once
// Eased motion of a scene object's drawing: its scale, position offset and turn, from one
// value to another over a duration (there and back with `yoyo`, again and again with
// `loop`), written to the transform's motion pose. Only drawing follows the pose, so a
// motion never changes what the game sees: placement, taps, sprites, flags, the trace.
//
// What starts it (`playOn`), checked once a frame in its Update:
//  - Shown: the object becomes visible (active, combined canvas-group alpha above 0);
//  - SpriteChanged: a sprite renderer or image of its source (its own object unless
//    `source` is set) changes its sprite;
//  - ChildSpriteChanged: one of the source's direct children changes its sprite;
//  - SourceHidden: the source hides itself (its own flag; with `whileTimeStopped`, only
//    while the time scale is 0, as when a reward arrives during a rewarded advertisement);
//  - Manual: only Play().
// It stops, and its object is drawn at rest, when the object is hidden (inactive or
// alpha 0) or the component is destroyed. It runs on game time (standing still at a
// time scale of 0) unless `unscaledTime` is set. With the engine's reduced motion it
// holds its rest pose. At rest the pose is the object's own, or with `holdFrom` the
// motion's first value (an effect that waits unseen at a scale of 0).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Ease.h"

namespace eng {

class SceneObject;

enum class MotionTrigger { Shown, SpriteChanged, ChildSpriteChanged, SourceHidden, Manual };

class Motion : public Component {
public:
    MotionTrigger playOn = MotionTrigger::Shown;
    Ref<SceneObject> source;  // absent: its own object
    bool whileTimeStopped = false;
    float duration = 0.25f;  // seconds; with yoyo, there and back
    float delay = 0;         // seconds after the trigger before it moves
    bool loop = false;
    bool yoyo = false;
    bool unscaledTime = false;
    bool holdFrom = false;
    Ease ease = Ease::InOut;
    Vec2 scaleFrom{1, 1}, scaleTo{1, 1};
    Vec2 moveFrom{}, moveTo{};       // offset, in the parent's units
    float turnFrom = 0, turnTo = 0;  // degrees, counter-clockwise

    void Play();
    bool IsPlaying() const { return m_playing; }
    // The pose at `share` (0 to 1) of its duration, for its own channels.
    MotionPose PoseAt(float share) const;

    void Awake() override { Rest(); }
    void Start() override;
    void Update() override;
    void OnHierarchyActiveChanged(bool active) override;
    void OnDestroy() override;

private:
    friend class MotionHideWatch;
    SceneObject& Source() const;
    unsigned SourceSpriteChanges() const;
    double Now() const;
    void Rest();
    void Write(const MotionPose& pose);
    bool m_playing = false;
    bool m_wasVisible = false;
    double m_start = 0;
    unsigned m_seenSprites = 0;
};

void RegisterMotionComponents();

}  // namespace eng
