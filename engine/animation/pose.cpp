/*
 * Turns clips into changes of nodes and component fields. Bind gives each track the index of a
 * slot, shared by all clips that animate the same thing, and records how that stood at the time.
 * After that, Sample fills the slots from a clip, MixInRemembered blends in what Remember kept,
 * and Apply writes them out. Samples are relative to the rest state for position, rotation and
 * scale, but absolute for Active and for fields.
 */
#include "engine/animation/pose.h"

#include <cstring>
#include <utility>

#include "engine/assets/field.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

using Property = Track::Property;

// A child or a path is preferred to a namesake deeper down.
NodeRef FindTarget(Node& root, const std::string& target) {
  const NodeRef direct = root.Find(target);
  return direct ? direct : root.FindDescendant(target);
}

// Zero stands for a bool as well as for a type that cannot be animated; FindField tells the two
// apart.
int FloatsIn(const Field& field) {
  if (field.As<float>()) return 1;
  if (field.As<Vec2>()) return 2;
  if (field.As<Vec3>()) return 3;
  return field.As<Vec4>() || field.As<Color>() ? 4 : 0;
}

}  // namespace

Pose::Binding Pose::Bind(Node& root, const AnimationClip& clip) {
  Binding binding;
  binding.reserve(clip.tracks.size());
  for (const Track& track : clip.tracks) binding.push_back(BindTrack(root, track));
  return binding;
}

int Pose::BindTrack(Node& root, const Track& track) {
  const auto missing = [&](const std::string& what) {
    if (!track.isOptional)
      Log::Error(ContentError(track.where, "'" + root.Path() + "' has no " + what).what());
    // An unbound track still takes its place in the binding, since Sample pairs bindings and
    // tracks by index.
    return kUnbound;
  };
  Slot slot;
  slot.property = track.property;
  slot.node = FindTarget(root, track.target);
  if (!slot.node) return missing("node '" + track.target + "'");
  if (track.property == Property::Field && !FindField(track, slot)) {
    return missing("field " + track.component + "." + track.field + " to animate on '" + track.target + "'");
  }

  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (slots_[i].property == slot.property && slots_[i].field == slot.field && slots_[i].node == slot.node)
      return i;
  }
  // Reached only for a new slot, so a clip bound later does not mistake an already animated value
  // for the rest state.
  CaptureRest(slot);
  slots_.push_back(slot);
  return static_cast<int>(slots_.size()) - 1;
}

bool Pose::FindField(const Track& track, Slot& slot) {
  for (const auto& component : slot.node->ComponentList()) {
    if (component->TypeName() != track.component) continue;
    FieldList fields;
    component->ListFields(fields);
    const Field* field = fields.Find(track.field);
    // The first component of that type decides; a second one on the same node is not searched.
    if (!field) return false;
    slot.component = component.get();
    slot.field = field->address;
    slot.floatCount = FloatsIn(*field);
    return slot.floatCount > 0 || field->As<bool>();
  }
  return false;
}

void Pose::CaptureRest(Slot& slot) {
  const Node& node = *slot.node;
  switch (slot.property) {
    case Property::Position:
      slot.restVector = node.LocalPosition();
      slot.isLaidOut = static_cast<bool>(node.Get<Rect>());
      break;
    case Property::Rotation:
      slot.restRotation = node.LocalRotation();
      break;
    case Property::Scale:
      slot.restVector = node.LocalScale();
      // The sample multiplies the rest scale, so 1 leaves the node unchanged.
      slot.neutral = Vec4(1);
      break;
    case Property::Active:
      slot.neutral = Vec4(node.IsActiveSelf());
      break;
    case Property::Field:
      // A bool is kept as 0 or 1. Its floatCount of 0 makes the copy below move no bytes.
      if (slot.floatCount == 0) slot.neutral = Vec4(*static_cast<bool*>(slot.field));
      std::memcpy(&slot.neutral.x, slot.field, slot.floatCount * sizeof(float));
      break;
  }
  slot.value = slot.remembered = slot.neutral;
}

void Pose::Sample(const AnimationClip& clip, const Binding& binding, float time) {
  // What this clip does not animate returns to neutral, so nothing of the clip before it lingers.
  for (Slot& slot : slots_) slot.value = slot.neutral;
  for (std::size_t i = 0; i < binding.size(); ++i) {
    if (binding[i] == kUnbound) continue;
    const Track& track = clip.tracks[i];
    const Vec4 sample = track.Sample(time);
    Vec4& value = slots_[binding[i]].value;
    if (track.axis == Track::kAllAxes) {
      value = sample;
    } else {
      // Sets one component only, so separate tracks for x and y can fill the same slot.
      value[track.axis] = sample[track.axis];
    }
  }
}

void Pose::Remember() {
  for (Slot& slot : slots_) slot.remembered = slot.value;
}

void Pose::MixInRemembered(float weight) {
  for (Slot& slot : slots_) {
    // On and off cannot be blended, so the new clip's state holds from the start of the fade.
    if (slot.property == Property::Active) continue;
    // For an angle remembered as 350 and now 0, the offset of 350 becomes -10, and a weight of 0.5
    // gives -5 instead of 175. Weight 1 shows the remembered pose, 0 the clip's own.
    Vec4 offset = slot.remembered - slot.value;
    // The short way round, or a finished somersault would unwind.
    if (slot.property == Property::Rotation) offset -= glm::round(offset / 360.0f) * 360.0f;
    slot.value += offset * weight;
  }
}

// Both go by index: activating a node runs other code, which may bind another clip.
void Pose::Apply() {
  for (std::size_t i = 0; i < slots_.size(); ++i) Write(slots_[i]);
}

void Pose::Apply(const Binding& binding) {
  for (std::size_t i = 0; i < binding.size(); ++i) {
    if (binding[i] != kUnbound) Write(slots_[binding[i]]);
  }
}

void Pose::Write(Slot& slot) {
  Node* node = slot.node.Get();
  // The node may have been destroyed since it was bound, even by code that an earlier write of
  // this pass set off.
  if (!node) return;
  const Vec3 value(slot.value);
  const bool isOn = value.x > 0.5f;
  switch (slot.property) {
    case Property::Position:
      // Something else may move a node with a Rect between frames, so its rest position is worked
      // out anew by taking off the offset written last. At x = 110 with a last offset of 10 the
      // rest is 100, and a new offset of 15 puts the node at 115.
      if (slot.isLaidOut) slot.restVector = node->LocalPosition() - std::exchange(slot.appliedOffset, value);
      return node->SetLocalPosition(slot.restVector + value);
    case Property::Rotation:
      return node->SetLocalRotation(slot.restRotation * FromEuler(value));
    case Property::Scale:
      return node->SetLocalScale(slot.restVector * value);
    case Property::Active:
      return node->SetActive(isOn);
    case Property::Field:
      // The field's address points into the component, which can be gone while its node lives on.
      if (!slot.component) return;
      if (slot.floatCount == 0) *static_cast<bool*>(slot.field) = isOn;
      std::memcpy(slot.field, &slot.value.x, slot.floatCount * sizeof(float));
  }
}

}  // namespace engine
