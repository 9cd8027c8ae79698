#include "game/core/boot/main.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/core/config/content_report.h"
#include "framework/core/log/log_system.h"
#include "framework/core/platform/platform.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/resources/resource_loader.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "framework/core/text/format_text.h"
#include "framework/core/time/time_helper.h"
#include "framework/presentation/screen/fps_drawer.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/archive/archive.h"
#include "game/core/boot/input_listener.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/branch/panels/branch_level_end_panel.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/localization/localization.h"
#include "game/daily/guide/guide_system.h"
#include "game/daily/idle_gold/earnings.h"
#include "game/daily/offers/gift_bag.h"
#include "game/daily/tasks/online_time.h"
#include "game/daily/tasks/task_manager.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/home/start_ui.h"
#include "game/screens/result/success_ui.h"
#include "game/screens/root/loading_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/store/ads/ad_manager.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/ads/test_ad_system.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"
#include "game/store/purchases/payment_system.h"

namespace tolvane {
namespace {

constexpr int kFramesPerSecond = 30;

void StartAnalytics() {
  try {
    AnalyseSDK::Init();
    AnalyseSDK::Event(AnalyzeID::SDK_INIT_COMPLETE);
  } catch (const std::exception& error) {
    Log::Error(std::string("AnalyseSDK.Init exception:") + error.what());
  }
}

void InitLocalization() {
  Localization& localization = Localization::instance();
  const std::string& saved = Archive::Instance().languageID;
  localization.ChangeLanguage(saved.empty() ? localization.AutoDetectLanguage() : saved);
}

void NoteFirstRun() {
  Archive& archive = Archive::Instance();
  const bool isFirstRun = !std::exchange(archive.isFirst, true);
  if (isFirstRun || archive.startDate.empty() || archive.timeZone.empty()) {
    archive.startDate = TimeHelper::NowDateToString();
    archive.timeZone = TimeHelper::GetTimeDifference();
  }
  if (!isFirstRun) return;
  archive.isNeedModArchive = false;
  Guard("analytics", [&] {
    AnalyseSDK::Event(AnalyzeID::LEVEL_STAY_USER, "");
    AnalyseSDK::SetUserLevel(archive.level);
  });
}

void TickManagers() {
  UISystem::instance().Tick();
  AudioSystem::instance().Tick();
  Game::instance().Tick();
  Earnings::instance().Tick();
  GuideSystem::instance().Tick();
  OnlineTime::instance().Tick();
  ADManager::instance().Tick();
  PaymentSystem::instance().CheckPurchaserInit();
  if (DynamicConfig::instance()->isDebugAD) {
    TestADSystem::video().Tick(Time::Delta());
    TestADSystem::inter().Tick(Time::Delta());
  }
}

// A layout or template that cannot be read is damaged content as much as a table is. A broken file is not
// cached, so it fails again at each use: it is reported once.
void ReportBrokenAsset(std::string_view file, int line, std::string_view problem) {
  const ContentProblem broken{std::string(file), line, std::string(problem)};
  const auto same = [&](const ContentProblem& known) { return known.Located() == broken.Located(); };
  if (std::ranges::none_of(ContentReport::Problems(), same)) ContentReport::Add(broken);
}

}  // namespace

DEFINE_COMPONENT(Main, Component);

void Main::OnStart() {
  struct Step {
    void (Main::*run)();
    int percent;  // of the loading bar, once it has run
  };
  static constexpr Step kSteps[] = {{&Main::StartServices, 50}, {&Main::LoadTables, 60},
                                    {&Main::LoadRecord, 70},    {&Main::BuildManagers, 80},
                                    {&Main::OpenScreens, 90},   {&Main::EnterGame, 100}};

  // The player's language is known once the record is read, so the report is looked at from then on;
  // a step that fails looks at it at once.
  static constexpr const Step* kFirstChecked = &kSteps[2];

  Engine::Get().onFocusChanged.Add(this, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
  StartRoutine([this, step = std::begin(kSteps)]() mutable {
    const bool ran = Guard("Main", [&] { (this->*step->run)(); });
    if (ContentReport::Damaged() && (!ran || step >= kFirstChecked)) {
      StopForDamagedContent();
      return false;
    }
    if (!ran) return false;
    loading_->rate = step->percent;
    return ++step != std::end(kSteps);
  });
}

// Nothing is saved in a run that stopped: the last good record stays as it is.
void Main::OnFocusChanged(bool hasFocus) {
  if (is_stopped_) return;
  if (hasFocus) return Earnings::instance().CatchUp();
  if (!Archive::Instance().IsLoaded() || GlobalConfig::IS_DELETE_ARCHIVE) return;
  UISystem::startui().coin.CreditCoinsInFlight();
  UISystem::messageui().giftBag().CreditCoinsInFlight();
  // A phone's player leaves the result by closing the game, and may never come back to it.
  UISystem::messageui().branchLevelEndPanel().KeepResult();
  UISystem::successui().KeepResult();
  Archive::Instance().Save();
}

// A game on damaged content would freeze, never end a battle or lack a gun, so it does not play on with
// what is left. The loading screen says why and stays; closing the window quits as ever.
void Main::StopForDamagedContent() {
  is_stopped_ = true;
  const std::vector<ContentProblem> problems = ContentReport::ToMend();
  std::string all;
  for (const ContentProblem& problem : problems) all += "\n" + problem.Located();
  Log::Error(
      FormatText("the content is damaged, so the start stops here. Mistakes: {0}{1}", problems.size(), all));
  loading_->ShowDamaged(problems);
}

void Main::OnUpdate() {
  // The first level and the screens that it opens load behind the loading screen, still part of the start.
  if (is_inited_ && !is_stopped_ && loading_ && ContentReport::Damaged()) StopForDamagedContent();
  if (!is_inited_ || is_stopped_) return;
  try {
    TickManagers();
  } catch (const std::exception& error) {
    Log::Error(std::string("Game update exception:") + error.what());
    if (!std::exchange(seed_error_, true)) AnalyseSDK::Event(AnalyzeID::GAME_EXCEPTION, error.what());
  }
}

void Main::StartServices() {
  ContentReport::Clear();  // of an earlier start in this process
  const NodeRef screen = World::Get().Find("LoadingUI");
  loading_ = screen->GetOrAdd<LoadingUI>();
  loading_->Create(screen);
  start_watch_.Start();

  if (DynamicConfig::instance()->isDeleteAll) EncryptPrefs::DeleteAll();
  node().Add<InputListener>();
  node().Add<FpsDrawer>()->SetRecorder(&Game::fpsRecorder);
  Time::SetFrameCap(kFramesPerSecond);
  StartAnalytics();
  LogSystem::logger() = std::make_shared<KorvelLogger>();
  ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
  Assets::Get().SetBrokenListener(ReportBrokenAsset);
  LogInitTime(AnalyzeID::INIT_TIME_1);
}

void Main::LoadTables() {
  ConfigManager::ParseConfig();
  LogInitTime(AnalyzeID::INIT_TIME_2);
}

void Main::LoadRecord() {
  // Before the record, which forgets a language that is not among them.
  Localization::instance().LoadLanguages("LanguageConfig");
  Archive::Instance().Load();
  InitLocalization();
}

void Main::BuildManagers() {
  TalentTree::instance().Load();
  TaskManager::instance().Load();
  OnlineTime::instance().Init();
  BranchLevelManager::instance().Load();
  UISystem::instance().Init();
  GuideSystem::instance().Init();
  Earnings::instance().Init();
}

void Main::OpenScreens() {
  UISystem::instance().BuildScreens();
  UISystem::mainui().Open();
  AdSDK::Init();
  PoolManager::pool_root = Node::Create("PoolRoot");
  AudioSystem::instance().Init(ConfigManager::audio_config);
  Platform::instance().enableVibrate = Archive::Instance().isShakeOn;
  if (DynamicConfig::instance()->isDebugMode) FpsDrawer::instance()->isShow = true;
  LogInitTime(AnalyzeID::INIT_TIME_3);
}

void Main::EnterGame() {
  is_inited_ = true;
  Game::instance().LoadLevel(Archive::Instance().level);
  NoteFirstRun();
  Platform::instance().ClearLocalNotify();
  PaymentSystem::instance().Create();
  start_watch_.Stop();
  LogInitTime(AnalyzeID::INIT_TIME_4);
}

void Main::LogInitTime(std::string_view key) const {
  const int seconds = RoundToInt(static_cast<float>(start_watch_.PassedMs() / 1000));
  // Analytics that are down must not keep the game from starting.
  Guard("analytics", [&] { AnalyseSDK::Event(key, FormatText("{0}_{1}", Device::Get().model, seconds)); });
}

}  // namespace tolvane
