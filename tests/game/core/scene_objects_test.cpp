/*
 * Runs coins, thrown objects and effects in a test world and checks what they pay, hit and leave
 * behind. A dropped coin gets a model node in the world and ends in a REF_LEVEL_COIN event, which
 * the fixture adds to paid. The two managers are singletons shared between tests, so the
 * destructor empties them and the pools. Time moves on through Wait, and the tests place their
 * checks just before or after a flight, a delay or a lifetime runs out.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/pool/pool_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/layers.h"
#include "game/core/objects/drop_item.h"
#include "game/core/objects/drop_pos.h"
#include "game/core/objects/effect_manager.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/monsters/throw_object.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

class SceneObjectsTest : public TablesTest {
 protected:
  SceneObjectsTest() {
    DropPos::instance().Create(Node::Create("CameraRoot"));
    events.Subscribe(EventID::REF_LEVEL_COIN, [this](int coins) { paid += coins; });
  }

  ~SceneObjectsTest() override {
    objects.Clear();
    EffectManager::instance().Clear();
    PoolManager::Clear();
  }

  std::shared_ptr<DropItem> DropCoin(int price) {
    const auto coin = objects.GetOrCreateDropCoin();
    coin->coinPrice = price;
    coin->Drop({0, 5, 20}, Vec3(0));
    return coin;
  }

  static NodeRef CoinModel() { return World::Get().Find("Coin(Clone)"); }

  SceneObjectManager& objects = SceneObjectManager::instance();
  SEventRegister events;
  int paid = 0;
};

TEST_F(SceneObjectsTest, AShotCoinPaysOnceEvenWhilePausedAndIsReused) {
  const auto coin = DropCoin(7);
  const NodeRef model = CoinModel();
  EXPECT_EQ(model->layer, Layers::dropItemLayer());
  Time::SetScale(0);
  // With the scale at 0 this wait outlasts the delay and still nothing is paid, so the coin's own
  // departure runs on scaled time.
  Wait(GlobalConfig::DROP_ITEM_FLY_DELAY + 1);
  EXPECT_EQ(paid, 0);

  coin->FlyToUI();
  EXPECT_EQ(model->layer, Layers::defaultLayer());
  Wait(0.3f);
  // Falls in mid-flight. A flight begun anew here would still be under way at the check 0.3 s
  // later, so the 7 paid by then came from the first call.
  coin->FlyToUI();
  Wait(0.3f);
  EXPECT_EQ(paid, 7);
  EXPECT_EQ(model->Position(), DropPos::instance().CoinPos());
  Time::SetScale(1);
  Wait(GlobalConfig::DROP_ITEM_FLY_DELAY + 1);
  EXPECT_EQ(paid, 7);

  DropCoin(3);
  // The second coin gets the first one's model back, so the flight must not leave it shrunk. The
  // total is then 7 + 3 = 10.
  EXPECT_EQ(CoinModel(), model);
  EXPECT_EQ(model->LocalScale(), Vec3(1));
  Wait(GlobalConfig::DROP_ITEM_FLY_DELAY + 1);
  EXPECT_EQ(paid, 10);
}

TEST_F(SceneObjectsTest, CoinsBeyondThePoolPayAndClearedOnesDoNot) {
  const int nodesBefore = World::Get().CountNodes();
  for (int i = 0; i < 25; ++i) DropCoin(1);
  Wait(GlobalConfig::DROP_ITEM_FLY_DELAY + 1);
  EXPECT_EQ(paid, 25);

  DropCoin(100);
  DropCoin(100)->FlyToUI();
  // One frame short of half a second the second coin is still flying and the first still waits out
  // its delay. Clear has to cancel both, or 100 or 200 would be added to the 25.
  Wait(0.5f - kFrame);
  objects.Clear();
  Wait(GlobalConfig::DROP_ITEM_FLY_DELAY + 1);
  EXPECT_EQ(paid, 25);
  EXPECT_EQ(World::Get().CountNodes(), nodesBefore);
}

TEST_F(SceneObjectsTest, ABlastHitsEachThrownObjectInRangeOnceThoughTheySetEachOtherOff) {
  // Distances from a blast of radius 3 at the origin: the object at exactly 3 is hit, the one at
  // 3.01 is not. The first three can explode and stand within 1 of each other, so a chain could
  // reach them twice.
  const std::vector<float> places = {0, 0.5f, 1, 3, 3.01f};
  std::vector<int> hits(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const NodeRef hand = Node::Create("Hand");
    hand->SetPosition({places[i], 0, 0});
    const auto thrown = objects.GetOrCreateThrowObject();
    thrown->Create("Monsters/Weapons", "Bomb", hand, {});
    thrown->SetExplodeInfo(places[i] < 2, 1.5f, 0, "Effects", "Explosion_Small");
    thrown->onShotDown = [&hits, i] { ++hits[i]; };
    thrown->Launch({0, 0, 20}, 10, false);
  }
  objects.OnExplosion(Vec3(0), 3);
  EXPECT_EQ(hits, std::vector({1, 1, 1, 1, 0}));
  EXPECT_EQ(objects.throwObjects().size(), 1u);
}

TEST_F(SceneObjectsTest, EffectsEndInTheirOwnTimeEvenIfTheirParentHasGone) {
  WriteContent("Effects/Puff.xml", "<Node/>");
  EffectManager& effects = EffectManager::instance();
  std::vector<NodeRef> parents;
  // The lifetimes are out of order on purpose: after 1.6 s the third effect must have ended while
  // the second, started before it, still has 0.4 s to go.
  for (float lifetime : {1.0f, 2.0f, 1.5f, 0.5f}) {
    parents.push_back(Node::Create("Parent"));
    effects.PlayEffect({"Effects", "Puff"}, Vec3(0), kForward, parents.back(), lifetime);
  }
  parents[3]->Destroy();
  Wait(1.6f);
  effects.Tick();
  EXPECT_EQ(parents[0]->ChildCount(), 0);
  EXPECT_EQ(parents[1]->ChildCount(), 1);
  EXPECT_EQ(parents[2]->ChildCount(), 0);
  effects.Clear();
  EXPECT_EQ(parents[1]->ChildCount(), 0);
}

}  // namespace
}  // namespace tolvane
