/*
 * Plays hand-made waves through the level and checks when the next wave starts, where its groups
 * appear and when the battle ends. The fixture empties the level's wave list, so each test first
 * appends its waves, adjusts them through the returned references and only then starts. A wave
 * gives way to the next when few enough monsters remain or when its timer runs out, and births
 * still to come count as remaining. The configuration rows are shared, so the waves are written
 * over rows that already exist.
 */
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "game/core/audio_id.h"
#include "game/monsters/waves/monster_spawner.h"
#include "game/monsters/waves/monster_warning.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "tests/game/monsters/monster_test.h"

namespace tolvane {
namespace {

// With kNever the number of dead does not bring the next wave, so it comes by timer or not at all.
// With kAllDead it waits until no monster is left.
constexpr int kAllDead = 99, kNever = 0;

class Waves : public LaneTest {
 protected:
  Waves() { EditLevel().MonsterWaveIDs.clear(); }

  struct Wave {
    MonsterWaveConfig& wave;
    MonsterBornConfig& group;
  };
  // Appends a wave of one group that is born at once, written over rows that are there.
  Wave AddWave(std::vector<int> monsters, int dieToNextWave) {
    std::vector<int>& ids = EditLevel().MonsterWaveIDs;
    // The present number of waves is the index into both tables, so the first call takes row 0 and
    // the second row 1. The rows keep their IDs, through which level, wave and group are linked,
    // and there can be no more waves than rows.
    auto& wave = const_cast<MonsterWaveConfig&>(ConfigManager::monster_wave_config.GetDatas()[ids.size()]);
    auto& group = const_cast<MonsterBornConfig&>(ConfigManager::monster_born_config.GetDatas()[ids.size()]);
    group.ActionTime = group.BornInterval = 0;
    group.TargetType = kMonsterTarget;
    group.Monsters = std::move(monsters);
    group.Coordinates = {41, 42, 43, 44, 45};
    wave.BornIDs = {group.ID};
    wave.WarningType = EnumWarningType::NoWarning;
    wave.DieToNextWave = dieToNextWave;
    wave.TimeToNextWave = 0;
    ids.push_back(wave.ID);
    return {wave, group};
  }
  // Without the second that StartBattle waits.
  static void Start() { UISystem::mainui().StartPlay(); }
  static void KillOne() {
    // Takes the first living monster in the list and does nothing if there is none.
    for (const auto& monster : manager().monsters()) {
      if (monster->isAlive()) return Kill(*monster);
    }
  }
};

TEST_F(Waves, FollowEachOtherByCountOrByTimer) {
  // Births come at 0, 2 and 4 seconds. The kill after 1 second leaves two to come, more than the 1
  // allowed; the kill after 3 seconds leaves one, and the second wave starts.
  AddWave({kWalker, kWalker, kWalker}, 1).group.BornInterval = 2;
  AddWave({kWalker}, kNever).wave.TimeToNextWave = 5;
  AddWave({kWalker}, kAllDead);
  AddWave({kWalker}, kNever);
  Start();
  Wait(1);
  KillOne();
  EXPECT_EQ(level().waveNum(), 1) << "births to come count as remaining";
  Wait(2);
  KillOne();
  EXPECT_EQ(level().waveNum(), 2);
  // The timer of the second wave is 5 seconds, so it is checked shortly before, at 4.8, and
  // shortly after, at 5.2.
  Wait(4.8f);
  EXPECT_EQ(level().waveNum(), 2);
  Wait(0.4f);
  ASSERT_EQ(level().waveNum(), 3);

  // Three are alive by now: the last birth of the first wave and one from each of the next two.
  // Two kills therefore leave one, and the fourth wave must still wait.
  KillOne();
  KillOne();
  EXPECT_EQ(level().waveNum(), 3);
  const auto last = manager().monsters().back();
  ASSERT_TRUE(UntilState(*last, "walk"));
  last->SetPosition({0, -10, 0});
  Step(3);
  EXPECT_EQ(level().waveNum(), 4) << "a monster that falls out is dead too";
}

TEST_F(Waves, AHeldWaveIsAnnouncedAndStartedOnce) {
  AddWave({kWalker, kWalker, kWalker}, 2).wave.TimeToNextWave = 1;
  AddWave({kWalker}, kNever).wave.WarningType = EnumWarningType::BossWarning;
  AddWave({kWalker}, kNever);
  Start();
  Step(2);
  // The three kills meet the count several times over and the timer runs out as well, yet the wave
  // with the warning may be started only once.
  for (int i = 0; i < 3; ++i) KillOne();
  EXPECT_EQ(level().waveNum(), 1);
  Wait(10);
  // Ends the warning by hand. The number must become 2 and not 3, since the wave after it has no
  // trigger.
  MonsterWarning::instance().OnComplete();
  EXPECT_EQ(level().waveNum(), 2);
}

TEST_F(Waves, GroupsUseEachPointOnceAndWaitAtThePopulationLimit) {
  GlobalConfig::LEVEL_BRUSH_LIMIT = 2;
  const Wave first = AddWave({kThrower, kThrower, kThrower, kThrower, kThrower}, kNever);
  first.group.Coordinates.resize(3);
  first.wave.TimeToNextWave = 1;
  AddWave({kWalker}, kNever);
  Start();
  Wait(3);
  std::set<int> columns;
  for (const auto& monster : manager().monsters()) columns.insert(RoundToInt(monster->position().x));
  // There are five throwers but only three points, so three are born, each in a column of its own.
  // The walker is due after 1 second but is held back, as three are more than the limit of 2.
  EXPECT_EQ(manager().monsters().size(), 3u);
  EXPECT_EQ(columns.size(), 3u);

  KillOne();
  KillOne();
  Step(2);
  EXPECT_EQ(manager().monsters().back()->config().ID, kWalker);
}

TEST_F(Waves, RoarsComeByChanceUntilTheLastKill) {
  // Equal ends fix the time between roars, so that the waits below can be short.
  GlobalConfig::RANDOM_TIME = {1, 1};
  GlobalConfig::RANDOM_COUNT = 100;
  GlobalConfig::SOUND_ID = {AudioID::SOUND_MONSTERHOWL02};
  const auto isRoaring = [roar = AudioClip::Load("Audio/Battle/howl_roar")] {
    return std::ranges::any_of(World::Get().Find("GlobalAudioSource")->GetAll<AudioSource>(),
                               [&](auto sound) { return sound->clip == roar && sound->IsPlaying(); });
  };
  // With a total of 1 and two throwers, a single kill is the last that counts while one thrower
  // still lives. The silence is then due to the count and not to an empty lane.
  EditLevel().TotalMonsterCount = 1;
  AddWave({kThrower, kThrower}, kNever);
  Start();
  Wait(5);
  EXPECT_TRUE(Until(isRoaring, 1.2f));
  KillOne();
  // Lets a roar that is already playing run out before silence is expected.
  Wait(5);
  EXPECT_FALSE(Until(isRoaring, 3));
}

TEST_F(Waves, TheLevelEndsAlsoWhenItsLastGroupComesAfterTheLastBody) {
  EditLevel().TotalMonsterCount = 1;
  AddWave({kWalker}, kAllDead);
  // The first kill already reaches the total of 1, but this group is due only at 10 seconds. The
  // battle must still run at about 9 and be over at about 11, although nobody touches the barrel.
  AddWave({kBarrel}, kNever).group.ActionTime = 10;
  Start();
  Step(2);
  KillOne();
  Wait(9);
  ASSERT_TRUE(manager().monsters().empty());
  EXPECT_TRUE(Game::instance().isBattle);
  Wait(2);
  EXPECT_FALSE(Game::instance().isBattle);
  EXPECT_TRUE(level().isSuccess);
}

// A count below what the waves hold succeeds once the kills reach it, 0 at the last removal, and the battle
// still ends only when no counted monster is left.
class ShortCount : public Waves, public testing::WithParamInterface<int> {};

TEST_P(ShortCount, SucceedsWhenTheLevelsLastMonsterIsRemoved) {
  EditLevel().TotalMonsterCount = GetParam();
  AddWave({kWalker, kWalker}, kNever);
  Start();
  Step(2);
  KillOne();
  Wait(4);
  EXPECT_TRUE(Game::instance().isBattle) << "one walker is left";
  KillOne();
  EXPECT_TRUE(Until([] { return !Game::instance().isBattle; }, 10));
  EXPECT_TRUE(level().isSuccess);
}

INSTANTIATE_TEST_SUITE_P(Waves, ShortCount, testing::Values(0, 1));

}  // namespace
}  // namespace tolvane
