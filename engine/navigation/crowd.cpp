#include "engine/navigation/crowd.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <utility>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int kMostAgents = 256;
constexpr float kUsualRadius = 0.6f;  // sizes the grid in which neighbours are looked up
constexpr float kLookAround = 2;      // beyond an agent's own radius
constexpr float kLookAhead = 15;
constexpr float kJoinRange[3] = {4, 2.5f, 4};
constexpr float kDestinationRange[3] = {20, 10, 20};
constexpr float kPlacedTolerance = 0.001f;
constexpr float kRejoinSpeed = 3;
// Slower than this share of its speed, an agent is being jostled and does not turn.
constexpr float kTurningShare = 0.3f;

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

dtCrowdAgentParams ParamsOf(const NavAgent& agent) {
  const Vec3 scale = agent.node().WorldScale();
  dtCrowdAgentParams params{};
  params.radius = agent.radius * scale.x;
  params.height = agent.height * scale.y;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = std::max(agent.speed, 0.0f);
  params.collisionQueryRange = params.radius + kLookAround;
  params.pathOptimizationRange = kLookAhead;
  // Without DT_CROWD_OPTIMIZE_TOPO: behind an obstacle it can keep changing its mind between the two ways
  // round.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;
  return params;
}

// The nearest point of the mesh within `range`; polygon 0 if there is none.
std::pair<dtPolyRef, Vec3> Nearest(const dtCrowd& crowd, const Vec3& point, const float* range) {
  std::pair<dtPolyRef, Vec3> nearest;
  crowd.getNavMeshQuery()->findNearestPoly(&point.x, range, crowd.getFilter(0), &nearest.first,
                                           &nearest.second.x);
  return nearest;
}

void TurnToward(Node& node, const Vec3& direction, float mostDegrees) {
  const Quat wanted = LookRotation(direction);
  const float angle = AngleBetween(node.Rotation(), wanted);
  // Easing into the last degrees hides the small swerves of avoidance.
  constexpr float kEaseAngle = 45;
  node.SetRotation(Blend(node.Rotation(), wanted, mostDegrees / std::max(angle, kEaseAngle)));
}

}  // namespace

Crowd::Crowd(const NavMesh& mesh) : mesh_(mesh), crowd_(std::make_unique<dtCrowd>()) {
  if (!mesh.Polygons() || !crowd_->init(kMostAgents, kUsualRadius, mesh.Polygons())) {
    crowd_.reset();
    return;
  }
  // A third of the default's velocity samples is plenty at walking pace.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  avoidance.velBias = 0.5f;
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

void Crowd::Step(const std::vector<NavAgent*>& agents, float seconds) {
  if (!crowd_) return;
  for (NavAgent* agent : agents) {
    if (agent->isSuspended || glm::distance(agent->node().Position(), agent->placed_at_) > kPlacedTolerance) {
      Leave(*agent);
    }
    if (!agent->isSuspended && agent->slot_ < 0) Join(*agent);
    if (agent->slot_ >= 0) Instruct(*agent);
  }
  crowd_->update(seconds, nullptr);
  for (NavAgent* agent : agents) {
    if (agent->slot_ >= 0) MoveNode(*agent, seconds);
  }
}

void Crowd::Leave(NavAgent& agent) {
  if (agent.slot_ >= 0) crowd_->removeAgent(agent.slot_);
  agent.slot_ = -1;
}

void Crowd::Join(NavAgent& agent) {
  const Vec3 position = agent.node().Position();
  const auto [polygon, point] = Nearest(*crowd_, position, kJoinRange);
  if (!polygon) return;
  const dtCrowdAgentParams params = ParamsOf(agent);
  agent.slot_ = crowd_->addAgent(&point.x, &params);
  if (agent.slot_ < 0) return;
  agent.off_surface_ = position - PlaceOnGround(agent);
  agent.needs_path_ = agent.destination_.has_value();
}

void Crowd::Instruct(NavAgent& agent) {
  dtCrowdAgent& member = *crowd_->getEditableAgent(agent.slot_);
  member.params = ParamsOf(agent);

  // Detour neither steers nor pushes an agent that is not walking, but the others still avoid it.
  const bool stands = agent.isStopped || agent.speed <= 0 || !agent.destination_;
  member.state = stands ? DT_CROWDAGENT_STATE_INVALID : DT_CROWDAGENT_STATE_WALKING;
  if (stands) {
    std::fill_n(member.vel, 3, 0.0f);
    std::fill_n(member.dvel, 3, 0.0f);
  } else if (std::exchange(agent.needs_path_, false)) {
    const auto [polygon, point] = Nearest(*crowd_, *agent.destination_, kDestinationRange);
    if (!polygon || !crowd_->requestMoveTarget(agent.slot_, polygon, &point.x))
      crowd_->resetMoveTarget(agent.slot_);
  }
}

void Crowd::MoveNode(NavAgent& agent, float seconds) const {
  Node& node = agent.node();
  agent.off_surface_ = MoveToward(agent.off_surface_, {}, kRejoinSpeed * seconds);
  node.SetPosition(PlaceOnGround(agent) + agent.off_surface_);
  agent.placed_at_ = node.Position();

  const Vec3 heading = ToVec3(crowd_->getAgent(agent.slot_)->vel) * Vec3(1, 0, 1);
  if (glm::length(heading) > std::max(agent.speed, 0.0f) * kTurningShare) {
    TurnToward(node, heading, agent.turnSpeed * seconds);
  }
}

Vec3 Crowd::PlaceOnGround(const NavAgent& agent) const {
  Vec3 place = ToVec3(crowd_->getAgent(agent.slot_)->npos);
  place.y = mesh_.GroundHeight(place.x, place.z).value_or(place.y);
  return place;
}

}  // namespace engine
