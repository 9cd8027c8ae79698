#pragma once

#include <functional>
#include <map>

#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/monsters/monster.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/store/desktop/desktop_services.h"
#include "tests/support/engine_test.h"

namespace tolvane {

// The whole game, booted on the first level with no guide, and with waves that never come: the test places
// the monsters. They stand still.
class BattleTest : public EngineTest {
 protected:
  static constexpr int kPistol = 101, kMachineGun = 201, kScatterGun = 301, kGatlin = 901;
  static constexpr int kWalker = 101, kBrute = 103, kBarrel = 1;

  // To the home screen. `editSave` sees the first-run record before anything is built from it.
  void Boot(const std::function<void(Archive&)>& editSave = {});
  void StartBattle();
  // Gives up the battle, as the HUD's exit does.
  void Quit();
  // Steps until the condition holds; false if it has not within the time.
  bool Until(const std::function<bool()>& condition, float seconds = 10);

  // On the lane's middle line, or `x` beside it, `distance` metres from the player; ready to be shot.
  std::shared_ptr<Monster> Place(int row, float distance, float x = 0);
  // Takes the gun out, with its spread taken away, and waits until it can fire.
  GunBase& Draw(int gunId);
  void AimAt(const Vec3& point);
  void AimAtHead(const Monster& monster);
  void AimAtSky();
  // One shot at whatever is under the crosshair, and the wait for the next.
  void Shoot();
  void ShootDead(const Monster& monster);
  void Reload();

  // How often an event without arguments has been published since the first call for it.
  const int& Count(const char* event);

  static Role& role() { return Game::instance().role(); }
  static GunBase& gun() { return *role().activeGun(); }
  static GunSystem& guns() { return GunSystem::instance(); }
  static Archive& archive() { return Archive::Instance(); }

  bool monstersStandStill = true;  // clear it before Boot to let them move

 private:
  DesktopServices services_;
  std::map<std::string, int> counts_;
  SEventRegister events_;
};

}  // namespace tolvane
