/*
 * Plays sounds from a small table that the fixture writes, and checks which starts are refused,
 * which sounds are stopped and which are only muted. A start returns a PlayingSound that tests
 * true while that very play lasts, so the tests read the outcome from it.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/sound/audio_group.h"
#include "framework/presentation/sound/audio_source_pool.h"
#include "framework/presentation/sound/audio_system.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

// The values are the IDs of the rows in the table below.
enum Sound { kMusic = 1, kTwoAtMost, kSpaced, kSilencer, kFree };

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    // Sound 2 may play twice at once, sound 3 needs 0.09 seconds between its starts, and sound 4
    // stops 2 and 3. A Max of 0 sets no limit, and a row with a blank Group goes by its own ID.
    WriteContent(
        "Config/Sounds.txt",
        "ID\tKeyName\tName\tABName\tPrefab\tIsLoop\tIsMusic\tMax\tMinInterval\tExclusiveGroups\tGroup\n"
        "int\tstring\tstring\tstring\tstring\tbool\tbool\tint\tfloat\tlist&ParseFunc=ParseIntList\tint\n"
        "1\t\t\tAudio/Music\ttheme\t1\t1\t1\t0\t\t\n"
        "2\t\t\tAudio/Pistols\tpistol1_fire\t0\t0\t2\t0\t\t\n"
        "3\t\t\tAudio/Pistols\tpistol1_fire\t0\t0\t0\t0.09\t\t\n"
        "4\t\t\tAudio/Pistols\tpistol1_fire\t0\t0\t0\t0\t2*3\t\n"
        "5\t\t\tAudio/Pistols\tpistol1_fire\t0\t0\t0\t0\t\t\n");
    ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
    ConfigLoader::SetLoadFromAsset("Config");
    ConfigLoader::LoadConfig(table, "Sounds");
    audio.Init(table);
    Wait(1);
  }

  static int Audible(NodeRef node = World::Get().Find("GlobalAudioSource")) {
    return std::ranges::count_if(node->GetAll<AudioSource>(),
                                 [](auto source) { return source->IsPlaying() && !source->mute; });
  }

  ConfigParser<AudioConfig> table;
  AudioSystem& audio = AudioSystem::instance();
};

TEST_F(SoundTest, ARowsLimitsRefuseAStartAndItsExclusivesStopOthers) {
  const PlayingSound first = audio.PlayAudio(kTwoAtMost);
  EXPECT_TRUE(audio.PlayAudio(kTwoAtMost));
  EXPECT_FALSE(audio.PlayAudio(kTwoAtMost));
  audio.PlayAudio(kSilencer);
  EXPECT_FALSE(first);
  EXPECT_TRUE(audio.PlayAudio(kTwoAtMost));

  Time::SetScale(0);
  EXPECT_TRUE(audio.PlayAudio(kSpaced));
  // Two frames are about 0.067 seconds, short of the 0.09 that the row asks for; the third makes
  // it 0.1. With the time scale at 0, only unscaled time can bring this about.
  Step(2);
  EXPECT_FALSE(audio.PlayAudio(kSpaced));
  Step();
  EXPECT_TRUE(audio.PlayAudio(kSpaced));

  EXPECT_FALSE(audio.PlayAudio(99));
  EXPECT_TRUE(TakeError("not find audio by config 99"));
  TakeError("not find config");
}

TEST_F(SoundTest, AFinishedPlayCannotTouchTheNextSoundOnItsSource) {
  const PlayingSound old = audio.PlayAudio(kFree);
  // The extra 0.2 seconds let the source go back to its pool. A total_create of 1 then shows that
  // `next` plays on the very source that `old` had.
  Wait(old.ClipLength() + 0.2f);
  const PlayingSound next = audio.PlayAudio(kFree);
  EXPECT_EQ(audio.GetAudioGroup(kFree, false)->pool()->GetStateStr(),
            "cap: 8 pool: 0  total_create: 1 outside: 1");
  old.Stop();
  EXPECT_TRUE(next);
}

TEST_F(SoundTest, EachSwitchMutesOnlyItsKindAlsoOnModels) {
  const NodeRef model =
      Spawn(R"(<Node><AudioPlayer audioConfigID="5"/><AudioPlayer audioConfigID="2" delay=".05"/></Node>)");
  Step(2);
  audio.EnableMusic(false);
  // Music started while its switch is off runs on muted instead of being refused, so switching it
  // on again makes it heard without a new start.
  audio.PlayAudio(kMusic);
  EXPECT_EQ(Audible(), 0);
  EXPECT_EQ(Audible(model), 2);

  audio.EnableMusic(true);
  audio.EnableSoundEffect(false);
  EXPECT_EQ(Audible(), 1);
  EXPECT_EQ(Audible(model), 0);

  model->DestroyNow();
  audio.EnableSoundEffect(true);
}

}  // namespace
}  // namespace vantrobe
