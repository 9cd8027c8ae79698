/*
 * Tests sound recipes as rendered samples, and audio sources with and without a device. RecipeTest
 * writes each recipe to a bank of its own and loads the sound named "it". AudioSourceTest adds a
 * source whose clip has a different tone in each half, so the pitch tells which part is playing.
 * Playing needs no device; tests that listen call PlugIn first, and Listen then moves the game and
 * the loopback device on together. Results are measured as Pitch and Peak over a stretch of time.
 */
#include <chrono>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/no_threads_to_spare.h"

namespace engine {
namespace {

using synth::SampleCount;
using synth::Samples;

// The frequency between two moments, from the rising zero crossings.
float Pitch(const Samples& samples, float from, float to) {
  // A window may cut off a cycle at its edge, which over half a second makes an error of 2 Hz, so
  // shorter windows need wider tolerances.
  int cycles = 0;
  for (std::size_t i = SampleCount(from); i + 1 < SampleCount(to); ++i) {
    cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0;
  }
  return cycles / (to - from);
}

// The output limiter looks this far ahead, and so delays all that is heard.
constexpr float kLimiterDelay = 0.002f;

// -1 dBFS: no mix may pass it.
constexpr float kCeiling = 0.8913f;

float Peak(const Samples& samples, float from, float to) {
  // An empty window gives 0, while one that runs past the samples throws from at().
  float peak = 0;
  for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i)
    peak = std::max(peak, std::abs(samples.at(i)));
  return peak;
}

class RecipeTest : public EngineTest {
 protected:
  Asset<AudioClip> Make(std::string_view text) {
    // A new bank name for each recipe keeps a clip loaded earlier from standing in for the new
    // text.
    const std::string bank = "Bank" + std::to_string(++banks_);
    WriteContent(bank + ".sounds", text);
    return AudioClip::Load(bank + "/it");
  }

 private:
  int banks_ = 0;
};

// A3 is 220 Hz and pitch=2 doubles it to 440; C#5 becomes 1109 in the same way. Each sign takes
// half a second: the dash holds A3 until 1, the dot is silent until 1.5, and C#5 ends the clip at
// 2. The loudness of 0.5 passes through the part's gain of $loud*0.5 and gives 0.25.
TEST_F(RecipeTest, NotesPlayAPartFromAnotherBankAtTheirPitchAndLength) {
  WriteContent("Parts.sounds",
               "part flute hz=1 for=1 loud=1\n sine hz=$hz for=$for hold=$for*0.9 gain=$loud*0.5");
  const auto clip = Make(R"(
    use Parts
    sound it  # one line of notes, carried on
      notes flute step=0.5 pitch=2 loud=0.5 A3 - .
        | C#5)");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Length(), 2);
  const Samples& samples = clip->Samples().get();
  EXPECT_NEAR(Pitch(samples, 0, 1), 440, 2);
  EXPECT_NEAR(Peak(samples, 0.7f, 0.8f), 0.25f, 0.01f);
  EXPECT_EQ(Peak(samples, 1.01f, 1.49f), 0);
  EXPECT_NEAR(Pitch(samples, 1.5f, 2), 1109, 4);
}

TEST_F(RecipeTest, ASoundIsRenderedOnThisThreadWhenNoOtherCanStart) {
  const auto clip = Make("sound it\n sine for=1 hold=0.9 hz=440");
  ASSERT_TRUE(clip);
  {
    const NoThreadsToSpare none;
    // A zero wait reports ready only if the rendering is already done; a deferred future would
    // report another status.
    ASSERT_EQ(clip->Samples().wait_for(std::chrono::seconds(0)), std::future_status::ready);
  }
  EXPECT_NEAR(Pitch(clip->Samples().get(), 0, 0.9f), 440, 2);
}

TEST_F(RecipeTest, SweepsFiltersRepeatsAndEchoesShapeTheSound) {
  const Samples sweep = Make("sound it\n sine for=2 hold=1.9 hz=200>800")->Samples().get();
  // The sweep moves by equal ratios, so half way from 200 to 800 it is at 400, where a straight
  // line would be at 500.
  EXPECT_NEAR(Pitch(sweep, 0.9f, 1.1f), 400, 8);

  const Samples filtered = Make(R"(sound it
    sine for=0.5 hold=0.4 hz=100 lowpass=1000
    sine for=0.5 hold=0.4 hz=100 highpass=1000 at=1
    sine for=0.5 hold=0.4 hz=1000 bandpass=1000 q=5 at=2)")
                               ->Samples()
                               .get();
  // The three tones start a second apart, so each window hears one filter: the low pass lets 100
  // Hz through, the high pass nearly removes it, and the band pass keeps its centre at full level.
  EXPECT_NEAR(Peak(filtered, 0.2f, 0.3f), 1, 0.02f);
  EXPECT_LT(Peak(filtered, 1.2f, 1.3f), 0.02f);
  EXPECT_NEAR(Peak(filtered, 2.2f, 2.3f), 1, 0.02f);

  const Samples repeated = Make(R"(sound it
    sine for=0.1 hold=0.05 hz=200 times=2 every=1 fade=0.5
    echo delay=0.2 feedback=0.25 tail=1
    level peak=0.8)")
                               ->Samples()
                               .get();
  // The level step brings the loudest part to 0.8. The echo after 0.2 seconds has a quarter of
  // that, 0.2, and the repeat after a second has half, 0.4.
  EXPECT_NEAR(Peak(repeated, 0, 0.1f), 0.8f, 0.001f);
  EXPECT_NEAR(Peak(repeated, 0.2f, 0.3f), 0.2f, 0.01f);
  EXPECT_NEAR(Peak(repeated, 1, 1.1f), 0.4f, 0.01f);
}

TEST_F(RecipeTest, AMistakeIsReportedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"sine hz=1 for=1", ":1: a step must follow"},
      {"use Nothing", ":1: cannot use 'Nothing'"},
      {"sound it\n", ":1: 'it' makes no sound"},
      {"sound it\n\n sine for=1", ":3: 'hz' is missing"},
      {"sound it\n noise for=1 gian=2", ":2: 'noise' has no option 'gian'"},
      {"sound it\n noise for=$long", ":2: 'for': '$long' is no number"},
      {"sound it\n sine for=1 hz=100>0", ":2: 'hz' is 0, outside"},
      {"sound it\n noise for=1 hold=1", ":2: 'attack' and 'hold' leave no time"},
      {"sound it\n noise for=1 times=200 every=100", ":2: a sound may last"},
      {"sound it\n it", ":2: 'it' is built on itself"},
      {"part a hz=1\n noise for=1\nsound it\n a size=2", ":4: 'a' has no parameter 'size'"},
      {"part a hz=1\n noise for=1\nsound it\n notes a step=1 H2", ":4: 'H2' is no note"},
  };
  for (const auto& [text, problem] : cases) {
    // Make has to come first, as loading is what raises the error.
    EXPECT_FALSE(Make(text)) << text;
    EXPECT_TRUE(TakeError(std::string(".sounds") + problem)) << text;
  }
}

class AudioSourceTest : public RecipeTest {
 protected:
  AudioSourceTest() {
    // 300 Hz in the first half second and 900 Hz in the second, one second in all.
    source->clip = Make("sound it\n sine for=0.5 hold=0.48 hz=300\n sine at=0.5 for=0.5 hold=0.48 hz=900");
  }

  void PlugIn() {
    auto device = SoundDevice::OpenLoopback();
    device_ = device.get();
    ASSERT_TRUE(device_);
    Speaker::Get().SetDevice(std::move(device));
    // Waits for the rendering, so that the first frames heard do not depend on how fast another
    // thread is.
    source->clip->Samples().wait();
  }

  // What the device puts out over the next frames.
  Samples Listen(int frames) {
    Samples heard;
    for (int i = 0; i < frames; ++i) {
      // One step and one frame of sound at a time keep the source's position and the device's
      // output level with each other.
      Step();
      for (const float sample : device_->Listen(kFrame)) heard.push_back(sample);
    }
    return heard;
  }

  const Handle<AudioSource> source = Node::Create("Source")->Add<AudioSource>();

 private:
  SoundDevice* device_ = nullptr;
};

// The clip lasts 30 frames, so it still plays after 29 and is over by 32, whatever the time scale
// and the muting. From 0.8 only 6 frames are left, fewer than the 9 stepped.
TEST_F(AudioSourceTest, EndsOnTimeWithoutADeviceThoughMutedAndPaused) {
  Time::SetScale(0);
  source->mute = true;
  source->Play();
  Step(29);
  EXPECT_TRUE(source->IsPlaying());
  Step(3);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->SetPosition(0.8f);
  Step(9);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->loop = true;
  // Playing for 75 frames makes 2.5 seconds, half a second into the third round; one more step is
  // allowed for the start.
  Step(76);
  EXPECT_NEAR(source->Position(), 0.5f, 0.01f);
  source->node().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

// The seek starts in the 900 Hz half, and the loop then leads back to 300 Hz.
TEST_F(AudioSourceTest, TheDeviceFollowsSeeksLoopsAndMuting) {
  PlugIn();
  source->Play();
  source->SetPosition(0.5f);
  source->loop = true;
  const Samples heard = Listen(30);
  EXPECT_NEAR(Pitch(heard, 0.1f, 0.4f), 900, 10);
  EXPECT_NEAR(Pitch(heard, 0.6f, 0.9f), 300, 10);
  EXPECT_GT(Peak(heard, 0.6f, 0.9f), 0.3f);

  source->mute = true;
  // The window starts after 0.1 seconds to leave the sound time to fade.
  EXPECT_LT(Peak(Listen(18), 0.1f, 0.6f), 0.001f);
  source->mute = false;
  // A muted sound runs on: the 0.6 seconds of silence have carried it from the middle of the clip
  // past its start, into the 300 Hz half. Had it stood still, 900 Hz would be heard here.
  EXPECT_NEAR(Pitch(Listen(9), 0.1f, 0.3f), 300, 10);
}

// Each round must be audible, which shows that the copies destroyed before it have not used up the
// voices.
TEST_F(AudioSourceTest, ASourceThatIsDestroyedFadesOutAndFreesItsVoice) {
  PlugIn();
  for (int round = 0; round < 100; ++round) {
    const auto copy = Node::Create("Copy")->Add<AudioSource>();
    copy->clip = source->clip;
    copy->Play();
    // Moves the start by 0.7 ms a round, so that the sound is cut off at many different points of
    // its 3.3 ms wave.
    copy->SetPosition(round * 0.0007f);
    const Samples playing = Listen(1);
    ASSERT_GT(Peak(playing, 0, kFrame), 0.3f) << round;

    copy->node().Destroy();
    const Samples ending = Listen(2);
    // The first sample after the destruction must follow on from the last one before it, since a
    // jump would be heard as a click. One frame and the limiter's delay later there must be
    // silence.
    ASSERT_NEAR(ending.front(), playing.back(), 0.06f) << round;
    ASSERT_LT(Peak(ending, kFrame + kLimiterDelay, 2 * kFrame), 0.001f) << round;
  }
}

// The music's peak of 0.27 has to come out above 0.39, so the mix raises a lone sound. The volley
// adds up to 6 * 0.85 = 5.1 before any gain, far over the scale, and must be held just under the
// ceiling rather than pushed well below it.
TEST_F(AudioSourceTest, TheMusicAloneFillsTwoFifthsOfTheScaleAndAVolleyStaysBelowTheCeiling) {
  source->clip = Make("sound it\n sine for=1 hold=0.9 hz=300\n level peak=0.27");
  PlugIn();
  source->Play();
  EXPECT_GT(Peak(Listen(15), 0.2f, 0.4f), 0.39f);
  source->Stop();

  // A volley of the loudest sounds, all in phase.
  const auto blast = Make("sound it\n sine for=1 hold=0.9 hz=300\n level peak=0.85");
  blast->Samples().wait();
  for (int shot = 0; shot < 6; ++shot) {
    const auto copy = Node::Create("Shot")->Add<AudioSource>();
    copy->clip = blast;
    copy->Play();
  }
  const Samples heard = Listen(15);
  EXPECT_LT(Peak(heard, 0, 0.5f), kCeiling);
  EXPECT_GT(Peak(heard, 0.2f, 0.4f), kCeiling - 0.01f);
}

TEST_F(AudioSourceTest, ABusyBattleStaysBelowTheCeiling) {
  PlugIn();
  const auto sound = [](const char* path, bool loop = false) {
    const auto played = Node::Create(path)->Add<AudioSource>();
    played->clip = AudioClip::Load(path);
    // Rendered before it is played, so that each sound starts in its own frame.
    played->clip->Samples().wait();
    played->loop = loop;
    played->Play();
  };
  sound("Audio/Music/theme", true);
  sound("Audio/Weapons/gatlin_keep", true);
  // Each frame of three seconds starts the loudest of the battle's sounds, as a crowd falls under fire.
  constexpr const char* kBattle[] = {
      "Audio/ScatterGuns/scatter6_fire", "Audio/Weapons/gatlin_fire",   "Audio/Battle/boom_grenade",
      "Audio/Pistols/pistol7_fire",      "Audio/Battle/monster_strike", "Audio/Battle/boom_barrel",
      "Audio/Battle/hurt",               "Audio/Battle/head_shot",      "Audio/Battle/monster_death"};
  Samples heard;
  for (int frame = 0; frame < 90; ++frame) {
    // Nine sounds take turns over 90 frames, so each starts ten times, on top of the two loops and
    // whatever is still sounding.
    sound(kBattle[frame % std::size(kBattle)]);
    for (const float sample : Listen(1)) heard.push_back(sample);
  }
  const float peak = Peak(heard, 0, 3);
  EXPECT_LT(peak, kCeiling);
  EXPECT_GT(peak, kCeiling - 0.01f) << "so loud that the limiter holds it";
}

}  // namespace
}  // namespace engine
