/*
 * Flies a node to a target in two legs, with tweens for spin, scale and position running side by
 * side. Reset kills them and restores the position remembered at the start.
 */
#include "game/daily/rewards/object_fly_2_ui.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/motion/node_tweens.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(ObjectFly2UI, Component, isTest, targetUI, middleOffset, targetOffset, middleScale,
                 targetScale, toMiddleTime, waitTime, toTargetTime, middleEase, targetEase);

void ObjectFly2UI::OnStart() { ori_pos_ = node().Position(); }

void ObjectFly2UI::OnUpdate() {
  if (!isTest) return;
  if (Input::Get().WasPressed(Key::E)) FlyToUI(targetUI, [] { Log::Message("on fly to ui complete!"); });
  if (Input::Get().WasPressed(Key::R)) Reset();
}

void ObjectFly2UI::FlyToUI(NodeRef target, std::function<void()> onComplete) {
  const NodeRef model = &node();
  TweenLocalSpin(model, model->LocalEuler() + kUp * 360.0f, toMiddleTime);
  // Scale and position are built from the same three times and so end together: by default after
  // 0.5 + 0.3 + 0.5 = 1.3 seconds.
  TweenScale(model, Vec3(middleScale), toMiddleTime)
      .Then(TweenScale(model, Vec3(targetScale), toTargetTime).Delay(waitTime));
  // The target's position is read once, here, so a target that moves during the flight is not
  // followed.
  TweenPosition(model, target->Position() + middleOffset, toMiddleTime)
      .WithEase(middleEase)
      .Then(TweenPosition(model, target->Position() + targetOffset, toTargetTime))
      .WithEase(targetEase)
      .Delay(waitTime)
      .OnComplete(std::move(onComplete));
}

void ObjectFly2UI::Reset() {
  // Must come first, or running tweens would overwrite the restored values.
  Tween::KillAll(&node());
  node().SetPosition(ori_pos_);
  node().SetLocalScale(Vec3(1));
}

}  // namespace tolvane
