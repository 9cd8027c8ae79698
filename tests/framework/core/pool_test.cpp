/*
 * Exercises pools of plain objects and of scene nodes: what they keep, what they destroy and in
 * what state things come out again. Item logs its ticks, returns and destruction in a trace, so
 * one string shows their order. An object comes from GetOrCreate and goes back through Recycle, or
 * during Tick once isUsing is false. Node pools belong to the shared PoolManager, so the fixture
 * clears it after each test.
 */
#include "engine/scene/world.h"
#include "framework/core/pool/node_pool.h"
#include "framework/core/pool/object_pool.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/resources/resource_manager.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

// Traces ticks as ".a", give-backs as "<a" and destruction as "!a".
struct Item : PoolObject {
  void Tick() override {
    *trace += "." + name;
    if (onTick) onTick();
  }
  void OnRecycle() override { *trace += "<" + name; }
  void OnDestroy() override { *trace += "!" + name; }

  std::string name;
  std::string* trace = nullptr;
  std::function<void()> onTick;
};

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
    // Position and scale differ from the defaults, so a node that was reset can be told from one
    // with its prefab's values.
    WriteContent("Things/Coin.xml", R"(<Node pos="5 0 0" scale="2"/>)");
  }
  ~PoolTest() override { PoolManager::Clear(); }

  std::shared_ptr<Item> Take(std::string name) {
    const std::shared_ptr<Item> item = pool.GetOrCreate();
    item->name = std::move(name);
    item->trace = &trace;
    return item;
  }
  // In order: items that exist, items handed out and items waiting in the pool.
  std::tuple<int, int, int> Counts() const {
    return {pool.exist_count(), pool.not_recycle_count(), pool.pool_size()};
  }

  ObjectPool<Item> pool{2};
  std::string trace;
};

TEST_F(PoolTest, KeepsUpToItsCapAndReusesTheOldest) {
  const auto a = Take("a"), b = Take("b"), c = Take("c");
  std::vector list{a, b, c};
  // The list is worked through from its back: c and b fill the two places and a is destroyed. c
  // has then waited longest and is the next to come out.
  pool.Recycle(list);
  EXPECT_TRUE(list.empty());
  pool.Recycle(b);
  EXPECT_TRUE(WasLogged("[Warn]:recycle same obj!!!!"));
  EXPECT_EQ(trace, "<c<b!a");
  EXPECT_EQ(Counts(), std::tuple(2, 0, 2));
  EXPECT_EQ(pool.GetOrCreate(), c);

  pool.Recycle(a);
  EXPECT_EQ(Counts(), std::tuple(2, 1, 1)) << "a destroyed item must not come back";
}

TEST_F(PoolTest, TicksEachItemOnceWhateverLeavesMeanwhile) {
  const auto a = Take("a"), b = Take("b"), c = Take("c"), d = Take("d");
  d->onTick = [&] { pool.Recycle(a); };
  c->onTick = [&] { c->isUsing = false; };
  pool.Tick();
  // Ticks run from the newest item to the oldest. d gives a back before its turn, so a does not
  // tick, and c goes back right after its own tick because it cleared isUsing.
  EXPECT_EQ(trace, ".d<a.c<c.b");
  EXPECT_EQ(pool.activeList(), (std::vector{b, d}));
}

TEST_F(PoolTest, AnItemWhoseTickClearsThePoolStaysDead) {
  const auto a = Take("a"), b = Take("b"), c = Take("c");
  pool.Recycle(a);
  c->onTick = [&] {
    pool.Clear();
    c->isUsing = false;
    pool.Recycle(c);
  };
  pool.Tick();
  // Clear destroys the waiting a first, then the active items. c must not return to the emptied
  // pool afterwards, and b, destroyed before its turn, does not tick.
  EXPECT_EQ(trace, "<a.c!a!c!b");
  EXPECT_EQ(pool.pool_size(), 0);
  EXPECT_TRUE(pool.activeList().empty());
}

TEST_F(PoolTest, NodesGoBackUnderTheirPoolAndComeOutReset) {
  const NodeRef hand = Node::Create("Hand");
  const NodeRef coin = PoolManager::GetOrCreate("Things", "Coin", hand);
  coin->SetLocalPosition({1, 2, 3});
  PoolManager::Recycle(coin);
  EXPECT_EQ(coin->Path(), "PoolRoot/pools(Things/Coin)/Things/Coin");
  EXPECT_FALSE(coin->IsActiveSelf());
  EXPECT_EQ(coin->Parent()->Get<NodePoolView>()->FreeSize, 1);

  EXPECT_EQ(PoolManager::GetOrCreate("Things/Coin"), coin);
  // Taken out without a parent, the node stays where it was; taken out with one, as below, its
  // local position and scale are reset to 0 and 1, not to the prefab's values.
  EXPECT_EQ(coin->Position(), Vec3(1, 2, 3));
  PoolManager::Recycle(coin);
  EXPECT_EQ(PoolManager::GetOrCreate("Things", "Coin", hand), coin);
  EXPECT_TRUE(coin->IsActiveInTree());
  EXPECT_EQ(std::tie(coin->LocalPosition(), coin->LocalScale()), std::tuple(Vec3(0), Vec3(1)));

  // hand came from no pool, so recycling destroys it at the next Step, together with the coin
  // beneath it. The dead coin must then not enter its pool.
  PoolManager::Recycle(hand);
  Step();
  EXPECT_FALSE(hand);
  PoolManager::Recycle(coin);
  EXPECT_EQ(PoolManager::GetOrCreatePool("Things", "Coin").pool_size(), 0);
}

TEST_F(PoolTest, ANodeThatIsAboutToBeDestroyedIsNotHandedOutAgain) {
  const NodeRef doomed = PoolManager::GetOrCreate("Things", "Coin");
  doomed->Destroy();
  // Destroy takes effect at the next Step, so the node still looks alive here. If the pool
  // accepted it, next would be the same node and vanish with that Step.
  PoolManager::Recycle(doomed);
  const NodeRef next = PoolManager::GetOrCreate("Things", "Coin");
  Step();
  EXPECT_TRUE(next);
}

TEST_F(PoolTest, AClearedOrMissingPoolIsReported) {
  EXPECT_FALSE(PoolManager::GetOrCreate("Things", "Absent"));
  EXPECT_TRUE(TakeError("not find asset abname=Things prefab_name=Absent"));
  // A creation that failed must not count as an existing node.
  EXPECT_EQ(PoolManager::GetOrCreatePool("Things", "Absent").exist_count(), 0);

  PoolManager::Recycle(PoolManager::GetOrCreate("Things", "Coin"));
  PoolManager::Clear("Things/Coin");
  // A joined key finds existing pools, whereas folder and name given separately can also create
  // one, as the call further down does.
  EXPECT_FALSE(PoolManager::GetOrCreate("Things/Coin"));
  EXPECT_TRUE(TakeError("pool manager not find pool by key Things/Coin"));
  const NodeRef fresh = PoolManager::GetOrCreate("Things", "Coin");
  Step();
  EXPECT_TRUE(fresh);
}

}  // namespace
}  // namespace vantrobe
