#pragma once

#include "engine/scene/component.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace engine {
class Text;
}

namespace tolvane {

// Counts its node's text from one number to another in half a second of game time.
class ChangeNumber final : public Component {
  COMPONENT(ChangeNumber)

 public:
  // Shows the first step at once. A count that is still running goes on beside the new one, which ends
  // later and so has the last word. Counts stop when the node is hidden.
  void PlayAnim(int min, int max);
  // Ends the counts that are running, and leaves the text as it is.
  void Stop() { ++stops_; }

  int result = 0;  // the number shown last

 private:
  int stops_ = 0;
};

class UIAnimManager : public Singleton<UIAnimManager> {
 public:
  // Does nothing for a text without a ChangeNumber.
  void TextAnim(Handle<Text> text, int min, int max) const;
};

}  // namespace tolvane
