#pragma once

#include <optional>
#include <string_view>

namespace playtest {

class Session;

// Plays the game through touches alone, though it may read the game's state.
// It throws Failure when it gets nowhere for too long.
class Bot {
 public:
  struct Outcome {
    int level = 0;
    bool isWon = false;
    float seconds = 0;
    int health = 0, fullHealth = 0;
    int revives = 0;
    int wave = 0, waves = 0;  // the last wave that started, of the level's
  };

  // With `Never` it still claims its rewards, but buys only what a guide makes it buy.
  enum class Spending { Sensible, Never };

  explicit Bot(Session& session) : session_(session) {}

  // Start-up is over and no battle runs; a popup may still cover the home screen.
  static bool IsAtHome();

  // From any page or popup. A battle that runs is left to end by itself.
  void GoHome();
  // Starts a battle if none runs, and returns when its end is decided.
  Outcome Fight();
  // Plays the running battle for a while; it may end sooner.
  void FightFor(float seconds);
  // Until the saved level is `level` and the home screen shows; prints a line for each battle. With
  // `leastHealth`, each battle must be won at the first try, without a revive, with at least that share of
  // the player's health left.
  void Campaign(int level, Spending spending, std::optional<float> leastHealth = std::nullopt);

 private:
  void RunErrands(Spending spending, bool hasLost);
  void StartBattle();
  template <class IsDone>
  void PlayBattle(IsDone isDone);
  void GiveUpAfter(float start, float seconds, std::string_view goal) const;

  Session& session_;
};

}  // namespace playtest
