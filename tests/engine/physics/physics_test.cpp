/*
 * Checks ray casts, overlap queries, falling bodies, forces and touch events on small scenes made
 * from XML. Queries are asked directly after a change, without a step, while bodies and contacts
 * need frames to run. The distances and speeds expected follow from the sizes, masses and
 * positions written in each scene.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  // Centred at -1 and 2 high, so the surface lies at height 0.
  NodeRef SpawnGround() {
    return Spawn(R"(<Node layer="Ground" pos="0 -1 0"><Collider size="50 2 50"/></Node>)");
  }
};

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsNodePutsIt) {
  const struct {
    const char* xml;
    // Empty when the ray must miss.
    std::optional<float> distance;
  } cases[] = {
      {R"(<Node pos="0 0 10" scale="1 1 4"><Collider center="0 0 1"/></Node>)", 12},
      {R"(<Node pos="0 0 10" rot="0 90 0"><Collider size="6 1 1"/></Node>)", 7},
      {R"(<Node pos="0 .6 10" scale="2"><Collider shape="sphere"/></Node>)", 9.2f},
      {R"(<Node pos="0 .4 10"><Collider shape="capsule"/></Node>)", 9.5f},
      {R"(<Node pos="0 .8 10"><Collider shape="capsule"/></Node>)", 9.6f},
      {R"(<Node pos="0 0 10"><Collider shape="capsule" axis="z" length="4"/></Node>)", 8},
      {R"(<Node pos=".6 0 10"><Collider shape="capsule"/></Node>)", {}},
      {R"(<Node pos="0 0 -10"><Collider/></Node>)", {}},
      {R"(<Node pos="0 0 30"><Collider/></Node>)", {}},
      {R"(<Node><Collider/></Node>)", {}},
      {R"(<Node pos="0 0 10"><Collider enabled="false"/></Node>)", {}},
  };
  for (const auto& [xml, distance] : cases) {
    const NodeRef node = Spawn(xml);
    const auto hit = Physics::CastRay({}, 20, LayerMask::All());
    ASSERT_EQ(hit.has_value(), distance.has_value()) << xml;
    EXPECT_NEAR(hit ? hit->distance : 0, distance.value_or(0), 1e-4f) << xml;
    // Removed at once, or the next ray would meet this shape too.
    node->DestroyNow();
  }
}

TEST_F(PhysicsTest, QueriesSeeMovesLayersAndHidingAtOnce) {
  const NodeRef far = Spawn(R"(<Node layer="Scenes" pos="0 0 9"><Collider/></Node>)");
  const NodeRef near = Spawn(R"(<Node layer="Scenes" pos="5 0 4"><Collider/></Node>)");
  const LayerMask scenery = LayerMask::Named({"Scenes"});
  // A miss gives an empty node, so it can be compared like a hit.
  const auto firstHit = [&] { return Physics::CastRay({}, 20, scenery).value_or(RayHit{}).node; };
  EXPECT_EQ(firstHit(), far);
  near->SetPosition({0, 0, 4});
  EXPECT_EQ(firstHit(), near);
  // The far box begins at 9 - 0.5 = 8.5, which lies between the two radii. The second result lists
  // the far box first, so the order is not by distance.
  EXPECT_EQ(Physics::Overlapping({}, 8.4f, scenery), std::vector{near->Get<Collider>()});
  EXPECT_EQ(Physics::Overlapping({}, 8.6f, scenery),
            (std::vector{far->Get<Collider>(), near->Get<Collider>()}));
  near->layer = kDefaultLayer;
  EXPECT_EQ(firstHit(), far);
  far->SetActive(false);
  EXPECT_FALSE(firstHit());
}

TEST_F(PhysicsTest, ABodyLandsOnlyOnShownCollidersThatItsLayerMeets) {
  const NodeRef ground = SpawnGround();
  const NodeRef coin = Spawn(R"(<Node layer="DropItem" pos="0 2 0">
    <Collider shape="sphere" radius=".2" center="0 .1 0"/><RigidBody/></Node>)");
  Wait(4);
  // The sphere's centre sits 0.1 above the node and its radius is 0.2, so the node rests at 0.1.
  EXPECT_NEAR(coin->Position().y, 0.1f, 0.01f);

  coin->SetPosition({5, 3, 0});
  // At 30 frames a second this is 5 units a frame, more than the ground is thick. Checking only
  // the end positions could miss the ground.
  coin->Get<RigidBody>()->velocity = {0, -150, 0};
  Wait(1);
  EXPECT_LT(glm::distance(coin->Position(), {5, 0.1f, 0}), 0.05f)
      << "asleep, moved, and too fast for one step";

  // The coin is lying still here, so the change of layer has to set it falling again.
  coin->layer = LayerByName("RottingMonster");
  Wait(1);
  EXPECT_LT(coin->Position().y, -3);

  coin->layer = LayerByName("DropItem");
  coin->SetPosition({0, 1, 0});
  ground->SetActive(false);
  Wait(1);
  EXPECT_LT(coin->Position().y, -3);
}

TEST_F(PhysicsTest, ForcesAreOnePushWhichKinematicBodiesIgnore) {
  const NodeRef tracer = Spawn(R"(<Node pos="0 0 2"><RigidBody mass="2" useGravity="false"/></Node>)");
  const Handle<RigidBody> body = tracer->Get<RigidBody>();
  body->AddForce({300, 0, 0});
  Wait(1);
  // 300 / 2 = 150 would be the acceleration. A speed of 3 means that the force acts once, for 0.02
  // s.
  EXPECT_NEAR(tracer->Position().x, 3, 0.001f);

  body->velocity = {};
  body->AddExplosionForce(400, tracer->Position() - kRight * 6.0f, 5);
  EXPECT_EQ(body->velocity, Vec3());
  // At half the radius half the force is left: 200 / 2 * 0.02 = 2. At distance 6, outside the
  // radius of 5, nothing happens.
  body->AddExplosionForce(400, tracer->Position() - kRight * 2.5f, 5);
  EXPECT_NEAR(glm::length(body->velocity), 2, 0.001f);

  body->velocity = {};
  // Gravity is switched on as well, to show that a kinematic body ignores both.
  body->isKinematic = body->useGravity = true;
  body->AddForce({300, 0, 0});
  Wait(1);
  EXPECT_LT(glm::distance(tracer->Position(), {3, 0, 2}), 0.001f);
}

TEST_F(PhysicsTest, AColliderMovedByItsNodeTellsOfEachContactOnceAndMayDieOfIt) {
  const NodeRef ground = SpawnGround();
  const NodeRef post =
      Spawn(R"(<Node layer="MonsterRig" pos="0 2 5"><Collider shape="capsule" radius=".1"/></Node>)");
  Spawn(R"(<Node layer="DeadMonster" pos="0 2 2"><Collider/></Node>)");
  const NodeRef grenade =
      Spawn(R"(<Node layer="Grenade" pos="0 2 0"><Collider shape="sphere" radius=".15"/></Node>)");
  std::vector<NodeRef> touched;
  grenade->Get<Collider>()->onTouch.Add([&](const Collision& hit) { touched.push_back(&hit.other->node()); });

  // The box at z = 2 is on a layer that grenades do not meet. The step from 4.4 to 5.6 jumps over
  // the post without touching it at either end, so the whole path has to be tested. The last two
  // places both touch the ground, which must be told only once.
  for (const Vec3& place :
       {Vec3(0, 2, 0), {0, 2, 2}, {0, 2, 4.4f}, {0, 2, 5.6f}, {0, 0.1f, 7}, {0, 0.1f, 8}}) {
    grenade->SetPosition(place);
    Step();
  }
  EXPECT_EQ(touched, (std::vector{post, ground}));

  // Switching the collider off and on forgets the contact, so the ground is reported again and the
  // new callback destroys the grenade during its own event.
  grenade->Get<Collider>()->SetEnabled(false);
  grenade->Get<Collider>()->SetEnabled(true);
  grenade->Get<Collider>()->onTouch.Add([grenade](const Collision&) { grenade->DestroyNow(); });
  Step(2);
  EXPECT_FALSE(grenade);
}

TEST_F(PhysicsTest, AMistakeInTheCollisionTableNamesItsLine) {
  // The comment line counts towards the line number, and the misspelt layer is on the second line.
  // The table is read again on restart.
  WriteContent("Settings/Collisions.txt", "# pairs\nDropItem Gruond\n");
  Restart();
  EXPECT_TRUE(TakeError("Settings/Collisions.txt:2"));
}

}  // namespace
}  // namespace engine
