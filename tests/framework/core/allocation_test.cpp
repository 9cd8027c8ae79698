/*
 * Checks that publishing events, reusing pooled objects and reusing pooled nodes allocate nothing
 * once warm. The replaced global operator new counts calls, and ExpectNoneOnceWarm runs a round of
 * work three times and compares the counter around the last one.
 */
#include <cstdlib>
#include <new>

#include "framework/core/events/s_event_system.h"
#include "framework/core/pool/object_pool.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/resources/resource_manager.h"
#include "tests/support/engine_test.h"

namespace {
// One counter per thread keeps allocations on other threads out of a measurement and needs no
// locking.
thread_local int allocations = 0;
}

// Counting replacements for the whole test program.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size);
}
// Goes through the nothrow form, so an allocation is counted once whichever form was called. Both
// take memory from malloc, which is why the deletes below must use free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace vantrobe {
namespace {

class AllocationTest : public EngineTest {
 protected:
  // The first round must allocate, which proves that the counter works.
  static void ExpectNoneOnceWarm(const std::function<void()>& round) {
    const int cold = allocations;
    round();
    // The second round is still warm-up, for storage that is first needed when something is used
    // again.
    round();
    const int warm = allocations;
    round();
    const int after = allocations;
    EXPECT_GT(warm, cold);
    EXPECT_EQ(after, warm);
  }
};

TEST_F(AllocationTest, Publishing) {
  // Too long for the inline buffer of the common std::string implementations, so a copy of the
  // name would show up as an allocation.
  constexpr std::string_view kName = "a_name_too_long_for_a_small_string";
  const std::string argument(kName);
  SEventSystem bus;
  int calls = 0;
  ExpectNoneOnceWarm([&] {
    // Subscribes in the first round alone. Each publish adds 1, so a total of 3 shows that the
    // callback ran in the measured round too.
    if (calls == 0) bus.Subscribe(kName, [&](int step, const std::string&) { calls += step; });
    bus.Publish(kName, 1, argument);
    bus.Publish("a_name_that_nobody_has_subscribed_to");
  });
  EXPECT_EQ(calls, 3);
}

TEST_F(AllocationTest, ObjectPools) {
  ObjectPool<PoolObject> pool;
  ExpectNoneOnceWarm([&] {
    // Clearing isUsing marks an item for return, and the Tick after the loop takes all 20 back for
    // the next round.
    for (int i = 0; i < 20; ++i) pool.GetOrCreate()->isUsing = false;
    pool.Tick();
  });
}

TEST_F(AllocationTest, NodePools) {
  ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
  WriteContent("SomeLongFolder/Coin.xml", R"(<Node><Node name="Body"><Identify/></Node></Node>)");
  const NodeRef hand = Node::Create("Hand");
  PoolManager::GetOrCreatePool("SomeLongFolder", "Coin");
  bool is_first = true;
  ExpectNoneOnceWarm([&] {
    const NodeRef coin = PoolManager::GetOrCreate("SomeLongFolder", "Coin", hand);
    // The frame runs in the first round, so the measured round holds just taking and recycling.
    if (std::exchange(is_first, false)) Step();
    PoolManager::Recycle(coin);
  });
  PoolManager::Clear();
}

}  // namespace
}  // namespace vantrobe
