// Audio sources: the play state, the clip position, and what the mixer is asked to sound.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TraceLines.h"

using eng::AudioClipPtr;
using eng::AudioSource;

namespace {

// Blip is 0.2 s long (12 frames at 60 a second), Hum 0.5 s (30 frames).
class Audio : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the installed mixer, so tests can read the recorded
    // calls.
    void SetUp() override { eng::AudioMixer::Install(mixer); }
    // Runs before the fixture's members are destroyed, so the engine is taken down with no mixer
    // installed.
    void TearDown() override { eng::AudioMixer::Install(nullptr); }

    static eng::EngineConfig Config() {
        eng::EngineConfig c;
        c.assetsDir = PASTELLE_TEST_FIXTURES "/engine_ui";
        return c;
    }
    AudioClipPtr Clip(const char* path) { return engine.GetResources().Load<eng::AudioClip>(path); }

    // The mixer's calls since the last look, with voice numbers renamed v1, v2, ... in order
    // of first appearance (the numbers themselves are the engine's business).
    std::vector<std::string> NewCalls() {
        // Gives each call once: reading starts where the last look ended, so a second look without
        // new calls is empty.
        std::vector<std::string> out;
        for (size_t i = m_seen; i < mixer->calls.size(); ++i) {
            std::string line = mixer->calls[i];
            auto sp = line.find(' ');
            auto end = line.find(' ', sp + 1);
            // A call reads as a verb, a voice number and sometimes more. In "start 7 Blip loop=0
            // vol=1" the number lies between the first two spaces; "pause 7" has no second space,
            // so the rest of the line is taken.
            std::string number = line.substr(sp + 1, end == std::string::npos ? std::string::npos : end - sp - 1);
            // The right side is evaluated before the new entry is made, so the size does not count
            // it yet and the first voice becomes v1.
            if (!m_voices.count(number)) m_voices[number] = "v" + std::to_string(m_voices.size() + 1);
            line.replace(sp + 1, number.size(), m_voices[number]);
            out.push_back(line);
        }
        m_seen = mixer->calls.size();
        return out;
    }

    std::shared_ptr<eng::RecordingMixer> mixer = std::make_shared<eng::RecordingMixer>();
    TestEngine engine{Config()};
    // The object belongs to the engine, so this reference must not be used once a test has
    // destroyed it.
    AudioSource& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();

private:
    size_t m_seen = 0;
    // Kept for the whole test, so a voice has the same short name in every look.
    std::map<std::string, std::string> m_voices;
};

// One row of the state table: what is done, whether the source plays afterwards, and exactly which
// mixer calls it caused. An empty list means that the mixer must not be called.
struct Step {
    const char* what;
    std::function<void(AudioSource&, TestEngine&)> action;
    bool playing;
    std::vector<std::string> calls;
};

void Frames(TestEngine& e, int n) { e.StepFrames(n); }

}  // namespace

TEST_F(Audio, ClipsKnowTheirLength) {
    auto blip = Clip("Audio/Blip");
    ASSERT_TRUE(blip);
    EXPECT_NEAR(blip->length, 0.2f, 1e-4);
    EXPECT_EQ(blip->frequency, 8000);
    EXPECT_EQ(blip->channels, 1);
    EXPECT_NEAR(Clip("Audio/Hum")->length, 0.5f, 1e-4);
    EXPECT_EQ(Clip("Audio/Missing"), nullptr);
}

TEST_F(Audio, SourceStateTable) {
    source.SetClip(Clip("Audio/Blip"));
    // The rows form one run, each starting from the state the last one left, so they cannot be
    // reordered. Blip lasts 12 frames: 6 are played, the 30 paused ones do not count, 5 more make
    // 11, and the next 3 carry it past the end. No stop is sent then, since the voice runs out by
    // itself.
    std::vector<Step> steps{
        {"play", [](AudioSource& s, TestEngine&) { s.Play(); }, true, {"start v1 Blip loop=0 vol=1"}},
        {"6 frames in", [](AudioSource&, TestEngine& e) { Frames(e, 6); }, true, {}},
        {"pause", [](AudioSource& s, TestEngine&) { s.Pause(); }, false, {"pause v1"}},
        {"pause again", [](AudioSource& s, TestEngine&) { s.Pause(); }, false, {}},
        {"paused for 30 frames", [](AudioSource&, TestEngine& e) { Frames(e, 30); }, false, {}},
        {"unpause", [](AudioSource& s, TestEngine&) { s.UnPause(); }, true, {"resume v1"}},
        {"5 more frames: 11 of 12", [](AudioSource&, TestEngine& e) { Frames(e, 5); }, true, {}},
        {"past the end", [](AudioSource&, TestEngine& e) { Frames(e, 3); }, false, {}},  // the voice ended by itself
        {"unpause a stopped source", [](AudioSource& s, TestEngine&) { s.UnPause(); }, false, {}},
        {"play again", [](AudioSource& s, TestEngine&) { s.Play(); }, true, {"start v2 Blip loop=0 vol=1"}},
        {"play while playing restarts", [](AudioSource& s, TestEngine&) { s.Play(); }, true,
            {"stop v2", "start v3 Blip loop=0 vol=1"}},
        {"volume", [](AudioSource& s, TestEngine&) { s.SetVolume(0.5f); }, true, {"volume v3 0.5"}},
        {"stop", [](AudioSource& s, TestEngine&) { s.Stop(); }, false, {"stop v3"}},
        {"stop again", [](AudioSource& s, TestEngine&) { s.Stop(); }, false, {}},
        {"pause a stopped source", [](AudioSource& s, TestEngine&) { s.Pause(); }, false, {}},
        {"play, then pause",
            [](AudioSource& s, TestEngine&) {
                // The volume of 0.5 set some rows earlier is still in force, so the new voice
                // starts with it.
                s.Play();
                s.Pause();
            },
            false, {"start v4 Blip loop=0 vol=0.5", "pause v4"}},
        {"stop a paused source", [](AudioSource& s, TestEngine&) { s.Stop(); }, false, {"stop v4"}},
        {"play a looping clip",
            [](AudioSource& s, TestEngine& e) {
                // Set before Play, because the call that starts the voice carries the loop flag.
                s.loop = true;
                s.SetClip(e.GetResources().Load<eng::AudioClip>("Audio/Hum"));
                s.Play();
            },
            true, {"start v5 Hum loop=1 vol=0.5"}},
        {"45 frames: once round and halfway", [](AudioSource&, TestEngine& e) { Frames(e, 45); }, true, {}},
        {"a new clip stops the old one",
            [](AudioSource& s, TestEngine& e) { s.SetClip(e.GetResources().Load<eng::AudioClip>("Audio/Blip")); },
            false, {"stop v5"}},
        {"the same clip again changes nothing",
            [](AudioSource& s, TestEngine& e) { s.SetClip(e.GetResources().Load<eng::AudioClip>("Audio/Blip")); },
            false, {}},
        {"no clip: play does nothing",
            [](AudioSource& s, TestEngine&) {
                // The source is already silent here, so taking its clip away sends no stop.
                s.SetClip(nullptr);
                s.Play();
            },
            false, {}},
    };
    for (auto& s : steps) {
        s.action(source, engine);
        EXPECT_EQ(source.IsPlaying(), s.playing) << s.what;
        // Looking at the calls uses them up, so this is done exactly once per row.
        EXPECT_EQ(NewCalls(), s.calls) << s.what;
    }
}

TEST_F(Audio, ThePositionAdvancesWithRealTimeAndWraps) {
    source.SetClip(Clip("Audio/Hum"));
    source.loop = true;
    source.Play();
    engine.StepFrames(15);
    // 15 frames of 1/60 s are 0.25 s, half of the clip.
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    engine.SetTimeScale(0);  // a paused game: sound goes on in real time
    engine.StepFrames(21);
    // 15 + 21 = 36 frames are 0.6 s; less one full round of 0.5 s, that leaves 0.1 s.
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3);
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    engine.StepFrames(10);
    // A paused source keeps its position, while Stop below sets it back to 0.
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3);
    source.Stop();
    EXPECT_FLOAT_EQ(source.Time(), 0);
}

TEST_F(Audio, PlayOnceOverlapsAndKeepsTheSourcesClip) {
    auto hum = Clip("Audio/Hum");
    source.SetClip(hum);
    source.loop = true;
    // No voice sounds yet, so this sends no volume call; the value goes out with the start.
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Clip("Audio/Blip"));
    engine.StepFrames(6);
    // The effect's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25, against 0.5 for the
    // one before, which was played at full volume.
    source.PlayOneShot(Clip("Audio/Blip"), 0.5f);
    EXPECT_EQ(NewCalls(),
        (std::vector<std::string>{
            "start v1 Hum loop=1 vol=0.5", "start v2 Blip loop=0 vol=0.5", "start v3 Blip loop=0 vol=0.25"}));
    EXPECT_EQ(source.Clip(), hum);
    EXPECT_EQ(source.ActiveOneShots(), 2u);
    engine.StepFrames(8);  // the first effect ran out, the second has 2 frames left
    EXPECT_EQ(source.ActiveOneShots(), 1u);
    // The second effect has now had 8 + 6 = 14 frames, more than its 12, while the looping clip
    // plays on.
    engine.StepFrames(6);
    EXPECT_EQ(source.ActiveOneShots(), 0u);
    EXPECT_TRUE(source.IsPlaying());
    // Effects on a source without a clip still sound.
    source.SetClip(nullptr);
    source.PlayOneShot(Clip("Audio/Blip"));
    // An effect without a clip is ignored and reaches the mixer with no call.
    source.PlayOneShot(nullptr);
    // IsPlaying speaks for the source's own clip only, so it is false even while an effect sounds.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"stop v1", "start v4 Blip loop=0 vol=0.5"}));
    // Stop silences the effects too.
    source.Stop();
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"stop v4"}));
    EXPECT_EQ(source.ActiveOneShots(), 0u);
}

TEST_F(Audio, SwitchedOffOrDestroyedSourcesFallSilent) {
    source.SetClip(Clip("Audio/Hum"));
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // a switched-off source does not play
    source.PlayOneShot(Clip("Audio/Blip"));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ActiveOneShots(), 0u);
    // Switching the source on again starts nothing by itself; the calls below show no start until
    // Play.
    source.SetEnabled(true);
    source.Play();
    source.PlayOneShot(Clip("Audio/Blip"));
    // Ends the clip and the effect, each with a stop of its own. The reference to the source is
    // dead from here on, so the test goes on with the mixer's calls alone.
    engine.DestroyImmediate(source.Owner());
    EXPECT_EQ(NewCalls(),
        (std::vector<std::string>{"start v1 Hum loop=0 vol=1", "stop v1", "start v2 Hum loop=0 vol=1",
            "start v3 Blip loop=0 vol=1", "stop v2", "stop v3"}));
}

TEST_F(Audio, WithoutAMixerTheStateStillAdvances) {
    // Takes out the mixer that SetUp installed, so the end of the clip can only come from the
    // source's own count of time.
    eng::AudioMixer::Install(nullptr);
    source.SetClip(Clip("Audio/Blip"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // 14 frames, two more than Blip lasts.
    engine.StepFrames(14);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(mixer->calls.empty());
}

TEST_F(Audio, OperationsAreTraced) {
    TraceLines trace;
    source.SetClip(Clip("Audio/Blip"));
    source.Play();
    source.Pause();
    source.UnPause();
    // The traced line for an effect names the effect's clip, while the stop after it names the
    // source's own.
    source.PlayOneShot(Clip("Audio/Hum"));
    source.Stop();
    EXPECT_EQ(trace.Of("audio"),
        (std::vector<std::string>{
            R"({"ev":"audio","src":"Speaker","op":"play","clip":"Audio/Blip","loop":false})",
            R"({"ev":"audio","src":"Speaker","op":"pause","clip":"Audio/Blip","loop":false})",
            R"({"ev":"audio","src":"Speaker","op":"unpause","clip":"Audio/Blip","loop":false})",
            R"({"ev":"audio","src":"Speaker","op":"oneshot","clip":"Audio/Hum","loop":false})",
            R"({"ev":"audio","src":"Speaker","op":"stop","clip":"Audio/Blip","loop":false})",
        }));
}

TEST_F(Audio, HidingTheObjectOrSwitchingTheSourceOffSilencesEffectsToo) {
    auto& parent = engine.CreateObject("Room");
    // Puts the speaker below another object, so that it can be hidden without touching its own
    // flag.
    source.Owner().SetParent(&parent);
    source.SetClip(Clip("Audio/Hum"));
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("Audio/Blip"));
    parent.SetActive(false);  // hiding an ancestor silences the source
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ActiveOneShots(), 0u);
    // Showing the room again does not bring the sound back; the test has to play both anew, and
    // they get new voices.
    parent.SetActive(true);
    source.Play();
    source.PlayOneShot(Clip("Audio/Blip"));
    source.SetEnabled(false);
    EXPECT_EQ(source.ActiveOneShots(), 0u);
    // Both ways of silencing stop the source's clip first and then its effect.
    EXPECT_EQ(NewCalls(),
        (std::vector<std::string>{"start v1 Hum loop=1 vol=1", "start v2 Blip loop=0 vol=1", "stop v1", "stop v2",
            "start v3 Hum loop=1 vol=1", "start v4 Blip loop=0 vol=1", "stop v3", "stop v4"}));
}
