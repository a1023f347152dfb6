/*
 * Drives an object's motion pose: a trigger calls Play, which notes the start time, and Update
 * turns the time since then into a share of the duration and, through the easing curve, into a
 * pose. Sprite triggers compare change counters with those last seen, Shown looks for the step
 * from unseen to visible, and SourceHidden relies on a watcher that Start puts on the source.
 * While nothing plays, Update writes the rest pose.
 */
#include "engine/ui/Motion.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/EngineParts.h"
#include "engine/core/FrameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Put on a motion's source by the motion, so that it hears of the source hiding itself at
// the moment it happens (with the time scale of that moment).
class MotionHideWatch : public Component {
public:
    explicit MotionHideWatch(Ref<Motion> motion) : m_motion(std::move(motion)) {}
    void OnHierarchyActiveChanged(bool active) override {
        Motion* m = m_motion.TryGet();
        // If the source's own flag is still set, an object above it was hidden, which does not
        // count.
        if (!m || active || Owner().ActiveSelf()) return;
        if (m->whileTimeStopped && ClockOf(Owner().GetEngine()).TimeScale() != 0) return;
        m->Play();
    }

private:
    Ref<Motion> m_motion;
};

SceneObject& Motion::Source() const {
    SceneObject* s = source.TryGet();
    return s ? *s : Owner();
}

unsigned Motion::SourceSpriteChanges() const {
    const SceneObject& s = Source();
    if (playOn == MotionTrigger::SpriteChanged) return s.SpriteChanges();
    unsigned n = 0;
    for (const SceneObject* child : s.Children()) n += child->SpriteChanges();
    return n;
}

double Motion::Now() const {
    const FrameClock& clock = ClockOf(Owner().GetEngine());
    return unscaledTime ? clock.RealTime() : clock.GameTime();
}

void Motion::Start() {
    // Taking the counters now keeps sprite changes made before Start from setting off the motion.
    m_seenSprites = SourceSpriteChanges();
    if (playOn == MotionTrigger::SourceHidden) Source().AddComponent<MotionHideWatch>(SelfRef<Motion>());
    Rest();
}

void Motion::Play() {
    m_playing = true;
    // A start time only compares with the clock it was read from, so unscaledTime must stay as it
    // is during a run. Playing again restarts from the beginning.
    m_start = Now();
}

MotionPose Motion::PoseAt(float share) const {
    float t = share;
    // Shares of 0.25, 0.5 and 0.75 become 0.5, 1 and 0.5: there and back in one duration.
    if (yoyo) t = t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t;
    float k = Eased(ease, t);
    MotionPose p;
    p.scale = scaleFrom + (scaleTo - scaleFrom) * k;
    Vec2 move = moveFrom + (moveTo - moveFrom) * k;
    p.offset = {move.x, move.y, 0};
    p.angle = turnFrom + (turnTo - turnFrom) * k;
    return p;
}

void Motion::Update() {
    if (playOn == MotionTrigger::SpriteChanged || playOn == MotionTrigger::ChildSpriteChanged) {
        unsigned seen = SourceSpriteChanges();
        if (seen != m_seenSprites) {
            m_seenSprites = seen;
            Play();
        }
    }
    bool visible = CombinedGroupAlpha(Owner()) > 0;
    if (playOn == MotionTrigger::Shown && visible && !m_wasVisible) Play();
    m_wasVisible = visible;
    if (!visible) m_playing = false;
    // The stops come after the triggers, so a Play from this same Update is cancelled too.
    if (ConfigOf(Owner().GetEngine()).reducedMotion) m_playing = false;
    if (!m_playing) {
        Rest();
        return;
    }
    double t = Now() - m_start - delay;
    // The first value is held through the delay; a duration of 0 also ends here, before the
    // division.
    if (t < 0 || duration <= 0) {
        Write(PoseAt(0));
        return;
    }
    double share = t / duration;
    if (share >= 1 && !loop) {
        m_playing = false;
        Rest();
        return;
    }
    // When looping, a share of 2.25 wraps to 0.25.
    Write(PoseAt(static_cast<float>(share - std::floor(share))));
}

void Motion::OnHierarchyActiveChanged(bool active) {
    if (active) return;
    m_playing = false;
    // Cleared so that being activated again counts as becoming visible.
    m_wasVisible = false;
    Rest();
}

void Motion::OnDestroy() {
    m_playing = false;
    Write(MotionPose{});
}

void Motion::Rest() { Write(holdFrom ? PoseAt(0) : MotionPose{}); }

void Motion::Write(const MotionPose& pose) {
    MotionPose& m = GetTransform().motion;
    // Channels left at their neutral values are not written, so a scaling motion and a turning one
    // can share an object.
    if (scaleFrom != Vec2{1, 1} || scaleTo != Vec2{1, 1}) m.scale = pose.scale;
    if (moveFrom != Vec2{} || moveTo != Vec2{}) m.offset = pose.offset;
    if (turnFrom != 0 || turnTo != 0) m.angle = pose.angle;
}

void RegisterMotionComponents() {
    ComponentRegistry::Register<Motion>("Motion")
        .Enum("playOn", &Motion::playOn,
            {{"Shown", MotionTrigger::Shown}, {"SpriteChanged", MotionTrigger::SpriteChanged},
                {"ChildSpriteChanged", MotionTrigger::ChildSpriteChanged},
                {"SourceHidden", MotionTrigger::SourceHidden}, {"Manual", MotionTrigger::Manual}})
        .Field("source", &Motion::source)
        .Field("whileTimeStopped", &Motion::whileTimeStopped)
        .Field("duration", &Motion::duration)
        .Field("delay", &Motion::delay)
        .Field("loop", &Motion::loop)
        .Field("yoyo", &Motion::yoyo)
        .Field("unscaledTime", &Motion::unscaledTime)
        .Field("holdFrom", &Motion::holdFrom)
        .Enum("ease", &Motion::ease,
            {{"Linear", Ease::Linear}, {"In", Ease::In}, {"Out", Ease::Out}, {"InOut", Ease::InOut},
                {"OutBack", Ease::OutBack}})
        .Field("scaleFrom", &Motion::scaleFrom)
        .Field("scaleTo", &Motion::scaleTo)
        .Field("moveFrom", &Motion::moveFrom)
        .Field("moveTo", &Motion::moveTo)
        .Field("turnFrom", &Motion::turnFrom)
        .Field("turnTo", &Motion::turnTo);
}

}  // namespace eng
