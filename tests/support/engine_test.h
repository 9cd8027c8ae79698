#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {

// A running engine without a window. It sees the files that the test writes, then tests/content, then
// the shipped content. An error in the log fails the test unless TakeError has claimed it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  EngineTest();
  ~EngineTest() override;

  // Ends the engine and starts another with `settings`, on the same content and save folder.
  void Restart();
  void Step(int frames = 1);
  void Wait(float seconds);

  // `name` has its file ending: "Config/Guns.txt".
  void WriteContent(const std::string& name, std::string_view text) const;
  // Instantiates a template written on the spot; none if it is broken.
  NodeRef Spawn(std::string_view xml, NodeRef parent = {});

  // Claims the logged errors that hold `text`; false when there is none.
  bool TakeError(std::string_view text);
  bool WasLogged(std::string_view text) const;

  const std::string folder;  // temporary, removed with the test
  EngineSettings settings;
  std::vector<std::string> logLines;

 private:
  std::vector<std::string> errors_;
  std::unique_ptr<Engine> engine_;
  int spawned_ = 0;
};

}  // namespace engine
