#include "game/screens/root/loading_ui.h"

#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/text/format_text.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/archive/archive.h"
#include "game/core/localization/localization.h"

namespace tolvane {
namespace {

constexpr int kStep = 3;
constexpr int kFull = 100;
constexpr float kBlinkSeconds = 0.3f;

// What the damaged screen says when the texts cannot be trusted; the same as the English table's.
constexpr std::string_view kDamagedKey = "CONTENT_DAMAGED";
constexpr std::string_view kDamagedEnglish =
    "The game's data is damaged, so it cannot start. Your saved progress is untouched.";
constexpr std::string_view kMoreKey = "CONTENT_DAMAGED_MORE";
constexpr std::string_view kMoreEnglish = "and {0} more";
// The place of each mistake stands out, so that one is told from the next.
constexpr std::string_view kPlaceColour = "#ffe26a";

std::string Marked(const ContentProblem& problem) {
  const std::string located = problem.Located();
  const size_t place = located.size() - problem.message.size();
  return FormatText("<color={0}>{1}</color>{2}", kPlaceColour, located.substr(0, place), problem.message);
}

std::string DamagedText(std::string_view key, std::string_view english) {
  const Language* language = Localization::instance().activeLanguage();
  return language ? language->FindIntactText(key).value_or(std::string(english)) : std::string(english);
}

void EnableAudio(bool isOn) {
  AudioSystem::instance().EnableMusic(isOn);
  AudioSystem::instance().EnableSoundEffect(isOn);
}

}  // namespace

DEFINE_COMPONENT(LoadingUI, Component);

void LoadingUI::Create(NodeRef root) {
  const NodeRef bar = root->Need("progress");
  progress_scrollbar_ = bar->Need<Scrollbar>("Scrollbar");
  progress_image_ = bar->Need<Image>("Scrollbar/title");
  progress_value_ = bar->Need<Text>("value");
  loading_txt_ = bar->Need("loading");
  loading_ui_ = root;

  progress_scrollbar_->SetValue(0);
  progress_image_->fill = 0;
  bar->SetActive(true);
  EnableAudio(false);
}

void LoadingUI::ShowDamaged(const std::vector<ContentProblem>& problems) {
  is_damaged_ = true;
  // With the bar goes its fade, which would take the whole screen away.
  loading_ui_->Need("progress")->DestroyNow();
  loading_ui_->Need("Damaged")->SetActive(true);
  loading_ui_->Need<Text>("Damaged/Panel/Title")->text = DamagedText(kDamagedKey, kDamagedEnglish);
  FillMistakes(problems);
}

// As many mistakes as the well holds at full size, so that none is shrunk below legibility; they are named
// 1, 2, ... in their order.
void LoadingUI::FillMistakes(const std::vector<ContentProblem>& problems) {
  const NodeRef list = loading_ui_->Need("Damaged/Panel/Well/Mistakes");
  const NodeRef first = list->Need("1");
  const Vec2 room = Rect::Of(*list)->Size();
  const float spacing = list->Need<ColumnLayout>()->spacing;
  float used = 0;
  size_t count = 0;
  for (; count < problems.size(); ++count) {
    const NodeRef line = count == 0 ? first : first->Clone(list);
    const Handle<Text> text = line->Need<Text>();
    text->text = Marked(problems[count]);
    // A first mistake longer than the well shrinks into it rather than leave it.
    const float height = std::min(text->PreferredSize(room.x).y, room.y);
    if (count > 0 && used + spacing + height > room.y) {
      line->DestroyNow();
      break;
    }
    line->name = std::to_string(count + 1);
    Rect::Of(*line)->SetHeight(height);
    used += (count > 0 ? spacing : 0) + height;
  }
  const size_t more = problems.size() - count;
  const Handle<Text> rest = loading_ui_->Need<Text>("Damaged/Panel/More");
  rest->node().SetActive(more > 0);
  rest->text = FormatText(DamagedText(kMoreKey, kMoreEnglish), more);
}

void LoadingUI::OnUpdate() {
  if (!loading_ui_ || is_damaged_) return;
  if (progress_num_ < rate) {
    progress_num_ = std::min(progress_num_ + kStep, kFull);
    progress_image_->fill = static_cast<float>(progress_num_) / kFull;
    progress_scrollbar_->SetValue(progress_image_->fill);
    progress_value_->text = std::to_string(progress_num_) + "%";
  } else if (progress_num_ >= kFull && !std::exchange(is_complete_, true)) {
    Complete();
  }
}

void LoadingUI::Complete() {
  loading_txt_->SetActive(false);
  TweenAlpha(Handle<Graphic>(progress_value_), 0, kBlinkSeconds)
      .Loops(2, Loop::Yoyo)
      .OnComplete([screen = loading_ui_] {
        EnableAudio(Archive::Instance().isAudioOn);
        screen->Destroy();
      });
}

}  // namespace tolvane
