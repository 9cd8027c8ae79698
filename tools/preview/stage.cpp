/*
 * Builds a small world around one template and moves it to a wanted instant. The constructor
 * starts the engine, makes the subject and its extras under a hidden parent, switches and silences
 * nodes, and then shows the lot to a camera of its own. GoTo brings the subject to a moment by
 * stepping the engine or by posing a clip. DrawnPoints records a frame and reads the corners back
 * from the draw list, which changes the camera for good.
 */
#include "tools/preview/stage.h"

#include <stdexcept>

#include "engine/animation/clip_driver.h"
#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/presentation/model/action_eventor.h"
#include "framework/presentation/sound/audio_player.h"
#include "game/core/localization/localization.h"
#include "tools/content_check/content_check.h"

namespace preview {

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Needs a running engine, since it asks Assets. "Scenes/Town" can be a scene, but
// "Scenes/Town/Lamp" has three parts and is judged by the later rules. A path without a template
// counts as a model; Make then finds a mesh there or throws.
Kind KindOf(const std::string& path) {
  if (path.starts_with("Scenes/") && Assets::Exists<Template>(path) && Split(path, '/').size() == 2)
    return Kind::Scene;
  // Must come before the next test, whose prefix matches these paths too.
  if (path.starts_with("Effects/UI/")) return Kind::UiEffect;
  if (path.starts_with("Effects/")) return Kind::Effect;
  const Asset<Template> source = Assets::Load<Template>(path);
  if (!source) return Kind::Model;
  // Templates under UI/Scenes/ are layouts only if their root has a Canvas.
  const bool isInUiFolder = path.starts_with("UI/") && !path.starts_with("UI/Scenes/");
  return isInUiFolder || source->Root().Get<Canvas>() ? Kind::Layout : Kind::Model;
}

NodeRef Make(const std::string& path, NodeRef parent) {
  if (const Asset<Template> source = Assets::Load<Template>(path)) return source->Instantiate(parent);
  const Asset<Mesh> mesh = Assets::Load<Mesh>(path);
  if (!mesh) throw std::runtime_error("there is no loadable template or mesh \"" + path + "\"");
  const NodeRef node = Node::Create(path, parent);
  node->Add<MeshRenderer>()->mesh = mesh;
  return node;
}

// The game's single instances outlive each stage's engine, so they are filled only once.
void LoadTexts(const std::string& language) {
  tolvane::Localization& texts = tolvane::Localization::instance();
  // Once a language is active, a different one passed later has no effect.
  if (texts.activeLanguage()) return;
  tolvane::LoadTables();
  if (texts.languages.empty()) texts.LoadLanguages("LanguageConfig");
  texts.ChangeLanguage(language);
}

// No game is running to play sounds or to answer clip events.
void Silence(const Node& root) {
  for (const auto& player : root.GetAllInTree<vantrobe::AudioPlayer>()) player->SetEnabled(false);
  for (const auto& eventor : root.GetAllInTree<vantrobe::ActionEventor>()) eventor->DestroyNow();
}

}  // namespace

EngineSettings SettingsFor(const Options& options) {
  EngineSettings settings{.contentFolders = options.contentFolders};
  // The shipped folder goes last so that files from the folders of --content take precedence.
  settings.contentFolders.push_back(ShippedContentFolder());
  return settings;
}

// The engine is declared before the kind in the class and so is started first, which KindOf
// depends on.
Stage::Stage(const std::string& path, const Options& options)
    : engine_(SettingsFor(options)), kind_(KindOf(path)) {
  if (options.quality) Renderer::Get().SetQuality(*options.quality);
  if (IsOnCanvas()) LoadTexts(options.language);
  // Hidden until it is complete, so that nothing starts before it is silenced.
  const NodeRef parent = Node::Create("Canvas");
  parent->SetActive(false);
  if (IsOnCanvas()) parent->Add<Canvas>();
  subject_ = Make(path, parent);
  // A root saved as inactive is shown too. Nothing appears yet, because the parent is still off.
  subject_->SetActive(true);
  for (const Options::Extra& extra : options.extras) {
    const NodeRef node = Make(extra.path, parent);
    node->SetLocalPosition(Vec3(extra.place));
    node->SetLocalEuler({0, extra.place.w, 0});
  }
  // Hiding comes second, so a node named in both lists ends up hidden. Extras are not searched.
  Switch(options.shown, true);
  Switch(options.hidden, false);
  Silence(*parent);
  parent->SetActive(true);

  // Runs before PreviewCamera exists, which would otherwise be switched off along with the
  // template's cameras.
  for (Camera* own : Renderer::Get().CamerasByDepth()) own->SetEnabled(false);
  camera_ = Node::Create("PreviewCamera")->Add<Camera>();
  camera_->background = options.background;
  // An extra that is a scene brings the sky as well, even behind a model.
  const bool hasSky = kind_ == Kind::Scene ||
                      std::any_of(options.extras.begin(), options.extras.end(),
                                  [](const auto& extra) { return KindOf(extra.path) == Kind::Scene; });
  camera_->clear = hasSky ? Clear::Sky : Clear::Color;
}

void Stage::Switch(const std::vector<std::string>& paths, bool active) {
  for (const std::string& path : paths) {
    // A path from the subject has priority, and a search by name follows if there is none. Need
    // gets the direct paths and also those that neither lookup found.
    const NodeRef named = subject_->Find(path) ? NodeRef() : subject_->FindDescendant(path);
    (named ? named : subject_->Need(path))->SetActive(active);
  }
}

std::vector<std::string> Stage::ClipNames() const {
  std::vector<std::string> names;
  // Asks one driver, while GoTo poses all drivers in the tree that know the clip.
  if (const Handle<ClipDriver> driver = subject_->GetInTree<ClipDriver>()) {
    for (const Asset<AnimationClip>& clip : driver->Clips()) names.push_back(clip->name);
  }
  return names;
}

void Stage::GoTo(const Moment& moment) {
  // The time of a clip moment is a share from 0 to 1 for ShowFrame, not seconds to run. On a
  // canvas one frame is stepped before the pose; elsewhere none is.
  const float until = moment.clip.empty() ? moment.time : IsOnCanvas() ? kFrame : 0;
  // Stops at the step nearest to the wanted time; the half frame absorbs rounding in the sum. A
  // target of 0.019 takes one step of 1/60, and a target already passed takes none.
  for (; now_ + kFrame / 2 < until; now_ += kFrame) engine_.Step(kFrame);
  if (moment.clip.empty()) return;
  bool found = false;
  for (const Handle<ClipDriver>& driver : subject_->GetAllInTree<ClipDriver>()) {
    if (!driver->FindClip(moment.clip)) continue;
    driver->ShowFrame(moment.clip, moment.time);
    found = true;
  }
  // One driver with the clip is enough; the others keep their pose.
  if (!found) throw std::runtime_error("there is no clip \"" + moment.clip + "\" in " + subject_->name);
}

std::vector<Vec3> Stage::DrawnPoints() {
  constexpr float kEverything = 2000;
  camera_->isOrthographic = true;
  camera_->orthographicSize = camera_->farPlane = kEverything;
  // The negative near plane takes in what lies behind the camera too, so its position need not
  // suit the subject.
  camera_->nearPlane = -kEverything;
  DrawList list;
  Renderer::Get().Record(list, kScreenHeight / 4, kScreenHeight / 4);

  std::vector<Vec3> points;
  for (const PaintedVertex& vertex : list.vertices) points.push_back(vertex.position);
  for (const DrawPass& pass : list.passes) {
    for (const auto* calls : {&pass.solid, &pass.ordered}) {
      for (const DrawCall& call : *calls) {
        // Walks the indices, so a corner shared by triangles appears several times, which changes
        // neither the bounds nor the distance. Calls without a mesh are passed over.
        for (std::uint32_t i = 0; call.mesh && i < call.count; ++i) {
          const MeshVertex& vertex = call.mesh->vertices[call.mesh->indices[call.first + i]];
          // Bone numbers in a mesh count from 0, and firstBone shifts them to this call's part of
          // the shared list.
          const Vec4 point = list.bones[call.firstBone + vertex.bone] * Vec4(vertex.position, 1);
          // A zeroed bone matrix gives a w of 0; such a corner has no place in the world and would
          // pull the bounds towards the origin.
          if (point.w != 0) points.emplace_back(point);
        }
      }
    }
  }
  return points;
}

}  // namespace preview
