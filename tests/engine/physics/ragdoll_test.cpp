/*
 * Hits, blasts and topples walkers to check how the ragdoll hands over between animation and
 * physics. The light hits must fade without a trace, a burst must cause one fall and one recovery,
 * and a corpse must come to rest yet react to a new blast. Counters on the walker record falls and
 * regained balance, while head and body positions show what is visible.
 */
#include <algorithm>

#include "tests/engine/physics/walker_test.h"

namespace engine {
namespace {

using RagdollTest = WalkerTest;

const Vec3 kSpot{0, 0, 4};
const Vec3 kShot{0, 0, -400};

TEST_F(RagdollTest, AHitFlinchesVisiblyAndLeavesNoTraceInEitherModeAtAnySize) {
  for (const auto& [part, mode, scale] : {std::tuple{"Head", RagdollMode::Physics, 1.0f},
                                          {"Chest", RagdollMode::Animation, 1.0f},
                                          {"Chest", RagdollMode::Physics, 0.6f},
                                          {"Chest", RagdollMode::Physics, 2.0f}}) {
    SCOPED_TRACE(testing::Message() << part << " at " << scale);
    const auto walker = SpawnWalker(kSpot);
    walker->root->SetLocalScale(Vec3(scale));
    // The muscles need the square of the scale: 0.36 of the spring at size 0.6, and 4 times the
    // spring at size 2.
    walker->ragdoll->muscleSpring *= scale * scale;
    walker->ragdoll->mode = mode;
    // Freezes the animation, so that any movement of the head comes from the hit and the start can
    // be compared with the end.
    walker->body->Need<Animator>()->speed = 0;
    Step(2);
    const Vec3 head = walker->Head();

    walker->Hit(part, 3, kShot);
    float recoil = 0;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      // The shot pushes towards negative z, so a positive difference means the head went back with
      // it.
      recoil = std::max(recoil, head.z - walker->Head().z);
      ASSERT_TRUE(walker->IsUpright());
    }
    EXPECT_GT(recoil, 0.12f * scale);
    EXPECT_LT(glm::distance(walker->Head(), head), 0.001f);
    EXPECT_FALSE(walker->ragdoll->IsSimulated());
    EXPECT_EQ(walker->falls, 0);
    walker->root->DestroyNow();
  }
}

TEST_F(RagdollTest, ABurstKnocksItOverAndItGetsUpEvenUnderFire) {
  const auto walker = SpawnWalker(kSpot);
  walker->WalkTo({0, 0, 11});
  // The loop waits half a second after each hit. The same four hits within one frame, further
  // down, do knock the walker over, so their effect adds up and fades with time.
  for (int shot = 0; shot < 4; ++shot, Wait(0.5f)) walker->Hit("Chest", 3, kShot);
  EXPECT_EQ(walker->falls, 0) << "spaced hits fade";

  for (int pellet = 0; pellet < 4; ++pellet) walker->Hit("Chest", 3, kShot);
  Wait(1);
  EXPECT_EQ(walker->falls, 1);
  EXPECT_FALSE(walker->IsUpright());

  // Hits the head in each frame with a tenth of the force, until balance returns or 150 frames
  // have passed. Such hits may neither stop the walker from getting up nor count as a new fall.
  for (int frame = 0; frame < 150 && walker->regains == 0; ++frame, Step())
    walker->Hit("Head", 3, kShot / 10.0f);
  EXPECT_EQ(walker->regains, 1);
  EXPECT_EQ(walker->falls, 1);
}

TEST_F(RagdollTest, RegainsBalanceWithoutAGetUpClipOrAnyGround) {
  // The second place is far outside the lane, where the body finds no ground to get up from.
  for (const Vec3& place : {kSpot, Vec3(500, 0, 0)}) {
    const auto walker = SpawnWalker(place);
    walker->balance->getUpFromBack = walker->balance->getUpFromFront = "Missing";
    walker->GoLimp("BlowAwayMonster");
    walker->Blast(0, {}, 0);
    Wait(1);
    walker->ragdoll->SetLimp(false);
    Wait(5);
    EXPECT_EQ(walker->regains, 1);
    // Going limp on request is not counted as losing balance.
    EXPECT_EQ(walker->falls, 0);
    EXPECT_TRUE(walker->IsUpright());
  }
}

TEST_F(RagdollTest, ACorpseRestsWakesForABlastAndSinksWithItsModel) {
  const auto walker = SpawnWalker(kSpot);
  walker->ragdoll->mode = RagdollMode::Animation;
  Step();
  // In this mode physics stays off until it is needed; going limp and being hit must switch it on.
  EXPECT_FALSE(walker->ragdoll->IsPhysicsActive());
  walker->GoLimp("DeadMonster");
  walker->Hit("Head", 3, kShot + kUp * 1500.0f);
  Step();
  EXPECT_TRUE(walker->ragdoll->IsPhysicsActive());
  Wait(3);
  EXPECT_FALSE(walker->ragdoll->IsSimulated());
  EXPECT_LT(walker->Position().z, kSpot.z - 0.5f);
  for (const char* knee : {"ShinL", "ShinR"}) {
    // Turns the shin's downward direction into the frame of its parent. A large z would mean that
    // the knee had bent forwards.
    EXPECT_LT((walker->body->FindDescendant(knee)->LocalRotation() * -kUp).z, 0.2f) << "bent the wrong way";
  }

  const Vec3 grave = walker->Position();
  // The simulation has stopped by now, so the blast has to start it again. It comes from the left
  // and pushes the body to the right.
  walker->Blast(500, grave - kRight, 5);
  Wait(3);
  EXPECT_GT(walker->Position().x, grave.x + 1);

  const Vec3 head = walker->Head();
  walker->rig->SetLayerInTree(LayerByName("RottingMonster"));
  // Ten moves of 0.1 lower the model by one unit. The head must come down by just that much, so
  // the resting ragdoll has to follow its model instead of staying behind or falling.
  for (int frame = 0; frame < 10; ++frame, Step()) walker->body->SetPosition(walker->Position() - kUp * 0.1f);
  EXPECT_LT(glm::distance(walker->Head(), head - kUp), 0.001f);
}

TEST_F(RagdollTest, PuttingThePelvisBackHoldsTheWholeBodyBack) {
  const auto walker = SpawnWalker(kSpot);
  const NodeRef pelvis = walker->rig->Need("Bip001 Pelvis");
  walker->GoLimp("DeadMonster");
  // The walker is thrown from 2 units away although the radius is 0, so a zero radius does not
  // limit the reach.
  walker->Blast(800, kSpot - kRight * 2.0f, 0);
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    // Works like a wall at x = 2 for the pelvis alone. The joints have to hold back the other
    // parts, and the repeated moves may not keep the body from coming to rest.
    if (const Vec3 at = pelvis->Position(); at.x > 2) pelvis->SetPosition({2, at.y, at.z});
  }
  EXPECT_NEAR(walker->Position().x, 1.6f, 0.5f);
  EXPECT_FALSE(walker->ragdoll->IsSimulated());
}

TEST_F(RagdollTest, ItsOwnNoticeMayDestroyIt) {
  const auto walker = SpawnWalker(kSpot);
  // The handler destroys the whole walker while its own balance is still sending the notice. The
  // steps that follow must cope with its absence.
  walker->balance->onLoseBalance.Add([root = walker->root] { root->DestroyNow(); });
  walker->Hit("Chest", 20, kShot);
  Step(3);
  EXPECT_FALSE(walker->root);
}

}  // namespace
}  // namespace engine
