/*
 * Puts a panel of test commands over the game, for levels, health, currency, vibration, aim, frame
 * rate and test ads. OnCreate ties the buttons to their commands through Bind, which runs the
 * command and then rewrites the figures, so that a command need not refresh the panel itself.
 * Opening stops game time, and the commands that leave the panel go through Resume, which starts
 * it again and closes. Typed values are read at the press, not when the button is bound.
 */
#include "game/screens/debug/gm_ui.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "framework/core/platform/platform.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "framework/core/time/time_helper.h"
#include "framework/presentation/screen/fps_drawer.h"
#include "game/core/archive/archive.h"
#include "game/core/cameras/ui_camera.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/daily/tasks/task_manager.h"
#include "game/player/role.h"
#include "game/screens/home/section_panel.h"
#include "game/screens/home/start_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/test_ad_system.h"

namespace tolvane {
namespace {

constexpr int kDefaultHpStep = 10, kDefaultMaxHp = 99999999;
constexpr int kLowFrameRate = 30, kHighFrameRate = 60;

// `fallback` stands in for 0 too.
int IntOr(std::string_view text, int fallback) {
  // With a fallback of 10, "25" gives 25, while "0" and text that does not parse both give 10.
  const int number = ParseInt(text).value_or(0);
  return number != 0 ? number : fallback;
}

void SwapFrameRate() {
  const int rate = Time::FrameCap();
  // 30 and 60 change places; a cap of any other value is kept.
  Time::SetFrameCap(rate == kLowFrameRate ? kHighFrameRate : rate == kHighFrameRate ? kLowFrameRate : rate);
}

}  // namespace

void GMUI::OnCreate() {
  BindFlow();
  BindPlayer();
  BindDevice();
  BindTuning();
  quality_setting_ui_.Create(ui_obj_->Need("SetQuality"));
}

void GMUI::OnOpen() {
  ShowFigures();
  FillInputs();
  quality_setting_ui_.OnOpen();
  Time::SetScale(0);
  UICamera::instance().OpenUI();
}

void GMUI::BindFlow() {
  Bind("Mask", [this] {
    Resume();
    UICamera::instance().CloseUI();
  });
  Bind("ResetBtn", [] {
    GlobalConfig::IS_DELETE_ARCHIVE = true;
    EncryptPrefs::DeleteAll();
  });
  Bind("ReceiveReward", [] { TaskManager::instance().Reset(); });
  Bind("AddLevel/GoBtn", [this] { JumpToLevel(); });
  Bind("SuccessBtn", [this] {
    // Resuming first lets the win be handled with time running and the panel closed. The defeat
    // below keeps the same order.
    Resume();
    SEventSystem::Instance().Publish(EventID::GM_LEVEL_SUCCESS);
  });
  Bind("FailBtn", [this] {
    Resume();
    Game::instance().OnRoleDead();
  });
}

void GMUI::BindPlayer() {
  Bind("HPcontrol/add",
       [this] { Game::instance().role().ModHp(IntOr(Typed("HPcontrol/add/addInput"), kDefaultHpStep)); });
  Bind("HPcontrol/les", [this] {
    // Negated as a double, because the lowest int has no positive counterpart in int. A typed 10
    // takes 10 away, and a typed -10 adds 10.
    const double amount = IntOr(Typed("HPcontrol/les/lesInput"), kDefaultHpStep);
    Game::instance().role().ModHp(ToInt(-amount));
  });
  Bind("HPcontrol/set",
       [this] { Game::instance().role().SetMaxHp(IntOr(Typed("HPcontrol/set/maxInput"), kDefaultMaxHp)); });
  BindInt("AddCoin", [](int coins) { Archive::Instance().ModGoldCoin(coins, true); });
  BindInt("AddDiamond", [](int diamonds) { Archive::Instance().ModDiamond(diamonds, true); });
  Bind("RefillGrenade", [] {
    Archive& archive = Archive::Instance();
    // Asks for a whole stock's worth, whatever is held already.
    archive.ModGrenade(archive.SecondaryMaxNum(), true);
    // 0 is the count that SecondaryButton::OnSecChange takes as a refresh without a pickup.
    SEventSystem::Instance().Publish(EventID::ON_GRENADE_CHANGE, 0);
  });
}

void GMUI::BindDevice() {
  BindInt("SetVibrate/amplitude", [](int amplitude) { Platform::instance().SetVibrateAmplitude(amplitude); });
  BindInt("SetVibrate/milliseconds", [](int ms) { Platform::instance().SetVibrateMs(ms); });
  Bind("SetVibrate/mintime", [this] {
    // Text that does not parse counts as 0 here, whereas BindFloat would skip the command.
    Platform::instance().VibrateMinTime = ParseFloat(Typed("SetVibrate/mintime/InputField")).value_or(0);
  });
  Bind("TestSay", [this] { TestNotification(); });
  Bind("ShowFpsBtn", [] { FpsDrawer::instance()->isShow = !FpsDrawer::instance()->isShow; });
  Bind("SetFps", SwapFrameRate);
}

void GMUI::BindTuning() {
  BindFloat("SetAim/AimX", [](float rate) { DynamicConfig::instance()->aimMoveRateX = rate; });
  BindFloat("SetAim/AimY", [](float rate) { DynamicConfig::instance()->aimMoveRateY = rate; });
  BindFloat("UseTestAD", [](float seconds) { TestADSystem::video().SetLoadTimeSec(seconds); });
  ui_obj_->Need<Toggle>("TestADToggle")->onChanged.Add([](bool isOn) {
    DynamicConfig::instance()->isDebugAD = isOn;
  });
}

void GMUI::Bind(std::string_view button, std::function<void()> command) {
  // The command is moved into the callback, which outlives this call. The figures are written
  // after it, so they show its result, and also after a command that has closed the panel.
  BindButton(ui_obj_->Need(button), [this, command = std::move(command)] {
    command();
    ShowFigures();
  });
}

void GMUI::BindInt(const std::string& button, std::function<void(int)> command) {
  // The name is captured by value: callers pass literals, whose temporary strings are gone by the
  // time of a press. "AddCoin" reads the field "AddCoin/InputField", and 0 is passed on if that
  // does not parse.
  Bind(button, [this, button, command] { command(IntOr(Typed(button + "/InputField"), 0)); });
}

void GMUI::BindFloat(const std::string& button, std::function<void(float)> command) {
  Bind(button, [this, button, command] {
    // A typed 0 is a valid value and reaches the command; text that does not parse leaves the
    // setting alone.
    if (const std::optional<float> number = ParseFloat(Typed(button + "/InputField"))) command(*number);
  });
}

const std::string& GMUI::Typed(std::string_view input) const {
  return ui_obj_->Need<InputField>(input)->Value();
}

void GMUI::ShowFigures() {
  const Role& role = Game::instance().role();
  const Platform& platform = Platform::instance();
  const std::pair<const char*, std::string> texts[] = {
      {"HPcontrol/hp/cur/Num", ToText(role.hp())},
      {"HPcontrol/hp/max/Num", ToText(role.hpMax())},
      {"AddLevel/curlevel/num", "Level. " + ToText(Archive::Instance().level)},
      {"AddLevel/curlevel/utc", "时区： " + TimeHelper::GetLocalTimeZoneDisplayName()},
      {"SetVibrate/amplitude/Num", ToText(platform.VibrateAmplitude())},
      {"SetVibrate/mintime/Num", ToText(platform.VibrateMinTime)},
      {"SetVibrate/milliseconds/Num", ToText(platform.VibrateMs())},
  };
  // A new figure needs only a row above, with its node's path and its text.
  for (const auto& [path, text] : texts) SetText(ui_obj_->Need(path), text);

  const bool showsFps = FpsDrawer::instance()->isShow;
  ui_obj_->Need("ShowFpsBtn/On")->SetActive(showsFps);
  ui_obj_->Need("ShowFpsBtn/Off")->SetActive(!showsFps);
  // With a cap other than 30 or 60 neither mark shows.
  ui_obj_->Need("SetFps/30")->SetActive(Time::FrameCap() == kLowFrameRate);
  ui_obj_->Need("SetFps/60")->SetActive(Time::FrameCap() == kHighFrameRate);
}

// Called on opening only. If it ran after each command, as ShowFigures does, it would overwrite
// numbers that are typed but not yet applied.
void GMUI::FillInputs() {
  const Handle<DynamicConfig> config = DynamicConfig::instance();
  ui_obj_->Need<InputField>("SetAim/AimX/InputField")->SetValue(ToText(config->aimMoveRateX));
  ui_obj_->Need<InputField>("SetAim/AimY/InputField")->SetValue(ToText(config->aimMoveRateY));
  ui_obj_->Need<InputField>("UseTestAD/InputField")->SetValue(ToText(TestADSystem::video().loadTimeSec()));
  ui_obj_->Need<Toggle>("TestADToggle")->SetOn(config->isDebugAD);
}

void GMUI::Resume() {
  // Sets normal speed, whatever the scale was before the panel opened.
  Time::SetScale(1);
  Close();
}

void GMUI::JumpToLevel() {
  const Handle<InputField> input = ui_obj_->Need<InputField>("AddLevel/InputField");
  const int level = IntOr(input->Value(), 0);
  // Both ends count as valid. Text that does not parse becomes 0 and is refused like a number out
  // of range, which clears the field.
  if (level >= 1 && level <= ConfigManager::MaxLevel) {
    Game::instance().LoadLevel(level);
    // Outside a battle the start screen is opened for the level just loaded.
    if (!Game::instance().isBattle) UISystem::startui().Open();
    Resume();
  } else {
    input->SetValue("");
  }
  // Reached for a refused number too.
  SectionPanel::instance().Init();
  SectionPanel::instance().MoveAnim(true);
}

void GMUI::TestNotification() const {
  // The words are views into the field's text, so they must be used before it changes.
  const std::vector<std::string_view> words = Split(Typed("TestSay/InputField"), ' ');
  if (words.size() < 3) return Log::Message("==============tmp: param not valide");
  // "7 Hello World" passes 7, "Hello" and "World". Further words are dropped, so neither text can
  // hold a space.
  Platform::instance().LocalNotifyWithAppIcon(IntOr(words[0], 0), words[1], words[2]);
}

}  // namespace tolvane
