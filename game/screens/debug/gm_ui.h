#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"
#include "game/screens/debug/quality_setting_ui.h"

namespace tolvane {

// The debug menu, which the currency bar offers in debug mode. Game time stands still while it is open.
// It saves nothing.
class GMUI : public UIBase {
 private:
  void OnCreate() override;
  void OnOpen() override;

  void BindFlow();
  void BindPlayer();
  void BindDevice();
  void BindTuning();
  // The command is followed by a refresh of the menu's figures.
  void Bind(std::string_view button, std::function<void()> command);
  // For a button with a child "InputField". A text that is not a number counts as 0.
  void BindInt(const std::string& button, std::function<void(int)> command);
  // The same, but such a text changes nothing.
  void BindFloat(const std::string& button, std::function<void(float)> command);
  const std::string& Typed(std::string_view input) const;

  void ShowFigures();
  void FillInputs();
  void Resume();
  void JumpToLevel();
  void TestNotification() const;

  QualitySettingUI quality_setting_ui_;
};

}  // namespace tolvane
