#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/area.h"
#include "tools/playtest/failure.h"

// What a player can see and reach. A path is the end of a node's path, in whole names.
namespace playtest {

// The active nodes at that path, in the order of the scene.
std::vector<NodeRef> ActiveNodes(std::string_view path);

// Active; and on a screen canvas also neither faded out, scaled away, clipped nor off the screen.
// It may still lie behind something else.
bool IsShown(const Node& node);
// The first shown node at that path, if any.
NodeRef FindShown(std::string_view path);
// Every shown node of the screen canvases, from the back to the front.
std::vector<NodeRef> ShownUi();

// What the clippers above leave of the node's rectangle, on the screen or off it. None if that is nothing.
std::optional<Area> ClippedArea(const Node& node);
// What the screen and the clippers above leave of the node's rectangle. None if that is nothing.
std::optional<Area> VisibleArea(const Node& node);
// The middle of that, unless a touch there would go to something else.
std::optional<Vec2> TouchPoint(const Node& node);
// Of the first shown node at that path that a finger can reach, if any. A node without a size is reached
// through the first shown node below it that a finger can reach.
std::optional<Vec2> FindTouchPoint(std::string_view path);
// Whether a tap there would act: it does not go to a control that is not interactable, nor to one in a
// group that is not, nor to one that has only just come into sight, which the game ignores.
bool IsLiveAt(Vec2 point);
// A control there would act on a press, but has only just come into sight or is still fading in.
bool IsComingIntoSightAt(Vec2 point);
// Why a finger cannot reach that shown node, or why a tap on it would not act, for a message.
std::string WhyUnreachable(const Node& node);

}  // namespace playtest
