/*
 * Spawns a monster from a template into a test level and lets a test drive it through engine
 * components: walk, hit, go limp, blast. The fixture loads the level in its constructor, so a test
 * can spawn at once. Spawning looks up the body, rig and behaviours by name and keeps handles to
 * them. Balance events then add to counters on the returned object, which tests read beside the
 * pose.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/ragdoll_balance.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

namespace engine {

// A monster's engine side, driven the way that the game drives it.
struct Walker {
  NodeRef root, body, rig;
  Handle<Ragdoll> ragdoll;
  Handle<RagdollBalance> balance;
  Handle<NavAgent> agent;
  int falls = 0, regains = 0;

  Vec3 Position() const { return body->Position(); }
  Vec3 Head() const { return rig->Need<Collider>("Head")->InWorld().center; }
  // The limit grows with the root's scale: at 1 the head must be over 1.4 above the body's
  // position, at 2 over 2.8.
  bool IsUpright() const { return Head().y - Position().y > 1.4f * root->LocalScale().y; }

  void WalkTo(const Vec3& point) const {
    agent->SetDestination(point);
    body->Need<Animator>()->SetBool("IsWalk", true);
  }
  void Hit(std::string_view part, float unpin, const Vec3& force) const {
    rig->Need<RagdollPart>(part)->Hit(unpin, force, rig->Need<Collider>(part)->InWorld().center);
  }
  void GoLimp(std::string_view layer) const {
    ragdoll->SetLimp(true);
    rig->SetLayerInTree(LayerByName(layer));
  }
  void Blast(float force, const Vec3& center, float radius) const {
    for (const auto& part : root->GetAllInTree<RigidBody>()) part->AddExplosionForce(force, center, radius);
  }
};

// A level whose lane runs along z at height 0, and walkers to put in it.
class WalkerTest : public EngineTest {
 protected:
  static constexpr const char* kScene = "Lane";
  static constexpr const char* kWalker = "Fixtures/Walker";

  WalkerTest() { LoadScene(); }

  void LoadScene() {
    World::Get().LoadSceneAsync(kScene, [] {});
    // The load is asynchronous and finishes during a step, not inside the call above.
    Step(2);
  }

  std::shared_ptr<Walker> SpawnWalker(const Vec3& position) {
    auto walker = std::make_shared<Walker>();
    walker->root = Assets::Load<Template>(kWalker)->Instantiate();
    walker->root->SetPosition(position);
    walker->body = walker->root->Need("Body");
    walker->rig = walker->root->Need("RagdollRig");
    walker->ragdoll = walker->rig->Need<Ragdoll>();
    walker->agent = walker->body->Need<NavAgent>();
    walker->balance = walker->root->Need<RagdollBalance>("Behaviours");
    // The callbacks hold the shared pointer by value, so the counters outlive a test's own copy of
    // it.
    walker->balance->onLoseBalance.Add([walker] { ++walker->falls; });
    walker->balance->onRegainBalance.Add([walker] { ++walker->regains; });
    return walker;
  }
};

}  // namespace engine
