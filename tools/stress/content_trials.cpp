// Content with slips in it.

#include "engine/animation/animation_set.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/guard.h"
#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/font.h"
#include "framework/core/config/config_loader.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/rows/language_config.h"
#include "game/core/config/rows/text_config.h"
#include "game/store/bridge/ad_manager_settings.h"
#include "tools/content_check/content_check.h"
#include "tools/playtest/bot/bot.h"
#include "tools/stress/mutator.h"
#include "tools/stress/workbench.h"

namespace stress {
namespace {

// The shipped files with this ending whose paths begin with `start`.
std::vector<AssetFile> Shipped(std::string_view extension, std::string_view start = {}) {
  // Needs live Assets for the listing. The listed paths lack their ending, so it is put back to
  // get the name on disk.
  std::vector<AssetFile> files;
  for (const std::string& path : Assets::Get().List(extension)) {
    const std::string name = path + std::string(extension);
    if (path.starts_with(start)) files.push_back({path, name, ReadFile(ShippedContentFolder() + '/' + name)});
  }
  return files;
}

// Works on a copy, so the list stays as shipped for later cases. The name is printed before
// anything is loaded, so that the output already tells which file was in use if the process dies.
AssetFile MutateOneOf(const std::vector<AssetFile>& files, RandomStream& random) {
  AssetFile file = Pick(files, random);
  fmt::print("mutating {}\n", file.name);
  file.bytes = Mutate(file.bytes, random);
  return file;
}

// What loads is also made, stepped and drawn.
class TemplateTrial : public Trial {
 public:
  // The list is read once and serves all runs of this trial. Listing needs Assets, so engine_ must
  // stay declared before templates_.
  TemplateTrial() : templates_(Shipped(Template::kExtension)) {
    LoadTables();
    Node::Create("Camera")->Add<Camera>();
  }

  bool Run(RandomStream& random) override {
    const AssetFile file = MutateOneOf(templates_, random);
    const NodeRef stage = Node::Create("Stage");
    // Layouts need a canvas above them, and the stage gets it before the template is made.
    if (file.path.starts_with("UI/")) stage->Add<Canvas>();
    Guard("making " + file.name, [&] {
      const Asset<Template> source = Template::FromFile(file);
      // That one would start the game, which ContentGameTrial does.
      if (file.path != "Scenes/Boot") source->Instantiate(stage);
    });
    // The steps and the recording also follow when nothing was instantiated, as with Scenes/Boot.
    for (int frame = 0; frame < kFrames; ++frame) engine_.Step(Session::kFrameSeconds);
    DrawList drawn;
    Renderer::Get().Record(drawn, kScreenWidth / kShrinkage, kScreenHeight / kShrinkage);
    // The engine is shared between runs, so the nodes must go before the next one. Errors are read
    // after this, which counts those of the teardown as well.
    stage->DestroyNow();
    return errors_.TakeSprung();
  }

 private:
  static constexpr int kFrames = 3, kShrinkage = 16;

  ErrorTrap errors_;
  Engine engine_{{.contentFolders = {ShippedContentFolder()}}};
  std::vector<AssetFile> templates_;
};

// Meshes, clips, materials, pictures, sounds, fonts and settings.
class AssetTrial : public Trial {
 public:
  // The shares must add up to 100, as they do here: 30 + 25 + 20 + 15 + 6 + 2 + 2. Take from one
  // format what another gains.
  AssetTrial() {
    Add<Mesh>(30);
    Add<AnimationSet>(25);
    Add<SoundBank>(20);
    Add<Sprite>(15);
    Add<Material>(6);
    Add<Font>(2);
    Add<AdManagerSettings>(2);
  }

  bool Run(RandomStream& random) override {
    const Format* format = formats_.data();
    // Walks the formats and subtracts their shares until the draw falls within one. A draw of 60
    // loses 30 for meshes and 25 for animation sets, and the remaining 5 is below 20, so a sound
    // bank is chosen. Nothing else stops the loop, so shares below 100 in total could lead it past
    // the last format.
    for (int draw = random.Range(0, 100); draw >= format->percent; ++format) draw -= format->percent;
    const AssetFile file = MutateOneOf(format->files, random);
    Guard("loading " + file.name, [&] { format->build(file); });
    return errors_.TakeSprung();
  }

 private:
  // One kind of asset: its shipped files, the function that builds it from bytes, and its share of
  // the draws.
  struct Format {
    std::vector<AssetFile> files;
    Assets::Builder build;
    int percent;
  };

  template <class T>
  void Add(int percent) {
    formats_.push_back({Shipped(T::kExtension), &Assets::Build<T>, percent});
  }

  ErrorTrap errors_;
  // Declared after the trap and before the formats, so the trap exists while the engine starts,
  // and the engine is running when the constructor lists files.
  Engine engine_{{.contentFolders = {ShippedContentFolder()}}};
  std::vector<Format> formats_;
};

// The whole game on a mutated table or template. It may refuse to start or to go on, but must not crash.
class ContentGameTrial : public Trial {
 public:
  explicit ContentGameTrial(std::string folder) : folder_(std::move(folder)) {}

  bool Run(RandomStream& random) override {
    const AssetFile file = MutateOneOf(Candidates(random), random);
    // The mutated file keeps its shipped name, and the folder is then handed to the session as
    // content, where it stands in for the shipped file.
    WriteFile(folder_ + '/' + file.name, file.bytes);
    Options options = SeasonedGame(random);
    options.contentFolders = {folder_};
    // The optional lets the start sit inside the try block while the session lives on after it.
    std::optional<Session> session;
    try {
      session.emplace(options);
    } catch (const std::exception&) {
      // Refusing to start is a permitted end, so the case is over and not failed.
      return true;
    }
    session->log.Allow("");
    // Set after the start, so what is trapped comes from play and not from loading.
    ErrorTrap errors;
    session->Wait(kStartSeconds);
    Perform(*session, "monkey 8");
    // The bot fights if the monkey's first turn sprang no error. After an error the game may be
    // too damaged for a planned fight, so the monkey just goes on, and the case passes if that
    // does not crash or throw.
    if (!errors.TakeSprung()) return Fight(*session) || errors.TakeSprung();
    Perform(*session, "monkey 8");
    return true;
  }

 private:
  static constexpr float kStartSeconds = 2, kFightSeconds = 10;
  static constexpr int kTablePercent = 70;

  static std::vector<AssetFile> Candidates(RandomStream& random) {
    // Shipped asks Assets::Get(), and no session runs yet to provide it. This instance lasts for
    // the listing and is gone before the session starts.
    const Assets assets({ShippedContentFolder()});
    // Draws below 70 pick a table and the rest a template.
    return Shipped(random.Range(0, 100) < kTablePercent ? TextAsset::kExtension : Template::kExtension);
  }

  // True when the bot gives up.
  static bool Fight(Session& session) {
    try {
      Bot(session).FightFor(kFightSeconds);
      // Only Failure counts as giving up; other exceptions leave the trial.
      return false;
    } catch (const Failure&) {
      return true;
    }
  }

  std::string folder_;
};

}  // namespace

// The folder goes unused here because this trial and the next keep their mutated bytes in memory.
// The parameter stays so that the makers share one signature.
std::unique_ptr<Trial> MakeTemplateTrial(const std::string&) { return std::make_unique<TemplateTrial>(); }
std::unique_ptr<Trial> MakeAssetTrial(const std::string&) { return std::make_unique<AssetTrial>(); }
std::unique_ptr<Trial> MakeContentGameTrial(const std::string& folder) {
  return std::make_unique<ContentGameTrial>(folder);
}

}  // namespace stress
