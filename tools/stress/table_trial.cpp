// The whole game on a table with a slip in it, and what comes of that.

#include <algorithm>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "framework/core/config/content_report.h"
#include "framework/core/text/read_text.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/player/role.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/sight.h"
#include "tools/stress/supervisor.h"
#include "tools/stress/table_mutator.h"
#include "tools/stress/workbench.h"

namespace stress {
namespace {

// Start-up takes a frame for each of its steps; the rest is for a slow machine's first frames.
constexpr float kStartSeconds = 10;
// How long a page may take to open after its button, as a player would wait.
constexpr float kPageSeconds = 10;
constexpr float kBattleHudSeconds = 1;
constexpr std::string_view kVerticalTable = "Config/GlobalConfig.txt";
// The start of an outcome whose content the game played with warnings.
constexpr std::string_view kWarned = "warned, ";
// A player new to the game, on the first level, once in so many cases; the others play from the middle of
// the game, where every page is open, a level that the bot wins on the shipped tables.
constexpr int kNewPlayerShare = 4;
constexpr int kFirstLevelWithAllPages = 8, kLastLevelWon = 20;

// A page of the home screen: the button that opens it, a node that shows when it is open, and the tuning
// value of the level from which it opens, if any. Which level that is, is the tables' to say.
struct Page {
  std::string_view name, button, shown;
  const int* openingLevel = nullptr;
};
const Page kPages[] = {{"weapons", "GrowBtn", "GrowUI(Clone)", &GlobalConfig::GROW_OPEN},
                       {"talents", "TalentBtn", "TalentUI(Clone)", &GlobalConfig::TALENT_OPEN},
                       {"shop", "ShopBtn", "ShopUI(Clone)", &GlobalConfig::SHOP_OPEN},
                       {"tasks", "TaskBtn", "TaskUI(Clone)", &GlobalConfig::TASK_OPEN},
                       {"settings", "SetBtn", "SetPanel"}};

bool IsOpen(const Page& page) {
  return !page.openingLevel || Archive::Instance().level >= *page.openingLevel;
}

// Why a case breaks the game, as it is counted.
class Breaking : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps the error lines that the game logs while it lives.
class ErrorLines {
 public:
  ErrorLines() {
    outer_sink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) lines_.emplace_back(text);
      outer_sink_(level, text);
    });
  }
  ErrorLines(const ErrorLines&) = delete;
  ~ErrorLines() { Log::SetSink(outer_sink_); }

  const std::vector<std::string>& Lines() const { return lines_; }
  // What Guard and the game's own loop write for an exception that they caught.
  bool HasException() const {
    return std::ranges::any_of(lines_, [](const std::string& line) {
      return line.find(" failed: ") != line.npos || line.find("exception") != line.npos;
    });
  }

 private:
  Log::Sink outer_sink_;
  std::vector<std::string> lines_;
};

// A problem without a line is placed well enough when it is about something absent, a key or a row taken
// out, or when it follows from a problem that is placed, as a row that a failed table dropped does.
// Something absent may also be placed where it would go, just past the end.
constexpr std::string_view kAbsences[] = {"missing", "no row", " has no "};
bool IsAbsence(const ContentProblem& problem) {
  return problem.message.starts_with("no ") || std::ranges::any_of(kAbsences, [&](std::string_view words) {
           return problem.message.find(words) != std::string::npos;
         });
}

void Until(Session& session, std::string_view what, float seconds, auto holds) {
  const Condition condition = [&](Session&) { return Verdict{holds(), ""}; };
  try {
    session.Until(condition, seconds);
  } catch (const Failure&) {
    throw Breaking(fmt::format("cannot reach {}", what));
  }
}

void GoHome(Session& session, std::string_view when) {
  try {
    Bot(session).GoHome();
  } catch (const Failure&) {
    throw Breaking(fmt::format("cannot reach home{}", when));
  }
}

void VisitPage(Session& session, const Page& page) {
  GoHome(session, "");
  Until(session, page.name, kPageSeconds, [&] { return FindTouchPoint(page.button).has_value(); });
  session.Tap(*FindTouchPoint(page.button));
  Until(session, page.name, kPageSeconds, [&] { return FindShown(page.shown) != nullptr; });
}

// Returns whether the bot won it.
bool PlayBattle(Session& session) {
  GoHome(session, "");
  Bot bot(session);
  try {
    bot.FightFor(Session::kFrameSeconds);
  } catch (const Failure&) {
    throw Breaking("cannot start a battle");
  }
  Until(session, "the battle HUD", kBattleHudSeconds, [] { return FindShown("BattleUI(Clone)") != nullptr; });
  const Role& role = Game::instance().role();
  if (role.hpMax() <= 0) throw Breaking("0 health");
  if (!role.activeGun()) throw Breaking("no gun");
  Bot::Outcome outcome;
  try {
    outcome = bot.Fight();
  } catch (const Failure& failure) {
    if (std::string_view(failure.what()).find("finish the battle") != std::string_view::npos)
      throw Breaking("a battle that never ends");
    throw Breaking("cannot play a battle");
  }
  GoHome(session, " after a battle");
  return outcome.isWon;
}

// Starts the game on the mutated table. Refused content must say where each mistake is; accepted
// content must let the bot reach every screen and play a battle to its end.
class TableTrial : public Trial {
 public:
  explicit TableTrial(std::string folder) : folder_(std::move(folder)) {
    const Assets assets({ShippedContentFolder()});
    for (const std::string& path : Assets::Get().List(TextAsset::kExtension)) {
      const std::string name = path + std::string(TextAsset::kExtension);
      if (path.starts_with("Config/"))
        tables_.push_back({path, name, ReadFile(ShippedContentFolder() + '/' + name)});
    }
    if (tables_.empty()) throw Failure("no tables in " + ShippedContentFolder());
    std::ranges::sort(tables_, {}, &AssetFile::name);
  }

  bool Run(RandomStream& random) override {
    // In turn, so that each table has its share of any stretch of cases.
    const AssetFile& table = tables_[number % tables_.size()];
    NoteSubject(table.name);
    const MutatedTable slipped = MutateTable(table.bytes, table.name == kVerticalTable, random);
    fmt::print("mutating {}: {}\n", table.name, slipped.slip);
    const AssetFile mutated{table.path, table.name, slipped.text};
    WriteFile(folder_ + '/' + table.name, mutated.bytes);
    const bool isNew = random.Range(0, kNewPlayerShare) == 0;
    Options options = isNew ? NewGame(random)
                            : SeasonedGame(random, random.Range(kFirstLevelWithAllPages, kLastLevelWon + 1));
    options.contentFolders = {folder_};
    std::optional<Session> session;
    try {
      session.emplace(options);
    } catch (const std::exception&) {
      // The record to start from is made from the tables, before the game starts.
      const bool isRefused = ContentReport::Damaged();
      const std::string outcome = isRefused ? Refusal(mutated) : "crash: the start threw";
      NoteOutcome(outcome, outcome != "refused");
      return true;
    }
    const ErrorLines errors;  // after the session's own watch, which it hands the lines on to
    session->log.Allow("");
    const std::string outcome = Play(*session, mutated, isNew);
    // What the game does with refused content is not for the tables to answer.
    const bool isCrash = !outcome.starts_with("refused") && errors.HasException();
    const bool isPlayed = outcome.starts_with("played") || outcome.starts_with(kWarned);
    NoteOutcome(isCrash ? "crash: an exception" : outcome, isCrash || (!isPlayed && outcome != "refused"));
    return !errors.Lines().empty();
  }

 private:
  static Options NewGame(RandomStream& random) {
    Options options;
    options.seed = random.Next();
    options.Set("--set", "isShowGuide=false", "");
    return options;
  }

  static Options SeasonedGame(RandomStream& random, int level) {
    Options options = NewGame(random);
    std::string record = kSeasonedRecord;
    constexpr std::string_view kLevel = R"("level":24)";
    record.replace(record.find(kLevel), kLevel.size(), fmt::format(R"("level":{})", level));
    options.Set("--record", record, "");
    return options;
  }

  std::string Play(Session& session, const AssetFile& mutated, bool isNew) const {
    try {
      Until(session, "home", kStartSeconds, [] { return ContentReport::Damaged() || Bot::IsAtHome(); });
      if (ContentReport::Damaged()) return Refusal(mutated);
      // A new player has none of the pages open yet, on the shipped tables.
      for (const Page& page : kPages) {
        if (!isNew && IsOpen(page)) VisitPage(session, page);
      }
      // Odd content that the game plays must be played, and each warning placed as a refusal is.
      const std::string warned = Warned(mutated);
      // The bot may lose a battle on the shipped tables too.
      const std::string played = PlayBattle(session) ? "played, won" : "played, lost";
      return warned + played;
    } catch (const Breaking& breaking) {
      return breaking.what();
    }
  }

  // Whether a person would find each mistake: in a table of the content, at a line that it has, in the order
  // to mend them. Without a line only what is absent, or what follows from a placed mistake: one that the
  // report marks as following, or a rule's that a placed one breaks too.
  std::string Refusal(const AssetFile& mutated) const {
    const std::optional<ContentProblem> unplaced = FindUnplaced(ContentReport::ToMend(), mutated, "refused");
    return unplaced ? Unplaced(*unplaced, "refused") : "refused";
  }

  // "warned, " when the game plays odd content, each warning placed as a mistake must be; empty without any.
  std::string Warned(const AssetFile& mutated) const {
    if (ContentReport::Warnings().empty()) return "";
    const std::optional<ContentProblem> unplaced = FindUnplaced(ContentReport::Warnings(), mutated, "warned");
    if (unplaced) throw Breaking(Unplaced(*unplaced, "warned"));
    return std::string(kWarned);
  }

  // The first that a person would not find.
  std::optional<ContentProblem> FindUnplaced(const std::vector<ContentProblem>& problems,
                                             const AssetFile& mutated, std::string_view side) const {
    bool isAnyPlaced = false;
    for (const ContentProblem& problem : problems) {
      fmt::print("{}: {}{}\n", side, problem.Located(), problem.follows ? " (follows)" : "");
      const std::optional<int> lines = LineCount(problem.file, mutated);
      if (!lines) return problem;
      // Where a missing row or header would go may be just past the end.
      const int last = *lines + (IsAbsence(problem) ? 1 : 0);
      if (problem.line < 0 || problem.line > last) return problem;
      isAnyPlaced |= problem.line > 0 || IsAbsence(problem);
    }
    for (const ContentProblem& problem : problems) {
      if (problem.line == 0 && !isAnyPlaced) return problem;
    }
    return std::nullopt;
  }

  static std::string Unplaced(const ContentProblem& problem, std::string_view side) {
    fmt::print("without its place: {}\n", problem.Located());
    return fmt::format("{} without file:line", side);
  }

  // Of the file that a problem names, which may be another than the mutated one; none if it is no table.
  std::optional<int> LineCount(const std::string& file, const AssetFile& mutated) const {
    const auto shipped = std::ranges::find(tables_, file, &AssetFile::name);
    if (file != mutated.name && shipped == tables_.end()) return std::nullopt;
    return static_cast<int>(SplitLines(file == mutated.name ? mutated.bytes : shipped->bytes).size());
  }

  std::string folder_;
  std::vector<AssetFile> tables_;
};

}  // namespace

std::unique_ptr<Trial> MakeTableTrial(const std::string& folder) {
  return std::make_unique<TableTrial>(folder);
}

}  // namespace stress
