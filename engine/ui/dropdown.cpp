/*
 * Keeps the chosen index within the options and shows its text in the label. A click builds an
 * overlay below the outermost canvas from a backdrop, which closes it, and a copy of the list with
 * a row per option.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

DEFINE_COMPONENT(Dropdown, Control, options_, value_, onChanged, label_, list_);

void Dropdown::OnCreated() {
  Control::OnCreated();
  ShowValue();
}

void Dropdown::OnDisabled() {
  Control::OnDisabled();
  // The overlay hangs below the canvas, not below this node, so it would otherwise stay open.
  Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  ShowValue();
}

void Dropdown::SetValue(int value) {
  value = Clamped(value);
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onChanged.Raise(value);
}

int Dropdown::Clamped(int value) const {
  // Without options this is min(value, -1) raised to 0, so ShowValue checks for an empty list
  // before it indexes. The cast keeps size() - 1 from wrapping round.
  return std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
}

void Dropdown::ShowValue() {
  value_ = Clamped(value_);
  if (label_) label_->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::OnPointerClick(const Pointer&) {
  if (IsUsable() && IsPressMeant() && !overlay_ && !options_.empty()) Open();
}

void Dropdown::Open() {
  overlay_ = Node::Create("DropdownOverlay", &Canvas::Outermost(node())->node());
  const Handle<Button> backdrop = overlay_->Add<Button>();
  backdrop->dips = false;
  backdrop->onClick.Add(this, [this] { Close(); });

  // The copy is sized beside its pattern, and then lifted out of whatever clips or covers the dropdown.
  const NodeRef list = list_->Clone(list_->Parent());
  list->name = list_->name;
  const Handle<Rect> rect = Rect::Of(*list);
  const Vec2 size = rect->Box().Size();
  const Vec3 place = list->Position();
  list->SetParent(overlay_);
  rect->SetAnchor({});
  rect->SetSize(size);
  list->SetPosition(place);

  const NodeRef pattern = list->Need("Item");
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) AddRow(*pattern, i);
  pattern->SetActive(false);
  list->SetActive(true);
  // A list that reaches 30 below the screen's bottom edge moves up by 30; one that ends above it
  // stays.
  rect->SetPos(rect->Pos() + Vec2(0, std::max(0.0f, -rect->ScreenArea().min.y)));
}

void Dropdown::AddRow(Node& pattern, int index) {
  const NodeRef row = pattern.Clone(pattern.Parent());
  row->name = "Item" + std::to_string(index);
  row->GetInTree<Text>()->text = options_[index];
  const Handle<Toggle> toggle = row->Need<Toggle>();
  // Set before the handler is added, so that no signal from SetOn can count as a choice.
  toggle->SetOn(index == value_);
  toggle->onChanged.Add(this, [this, index](bool) {
    // Closed first, so handlers of onChanged find the list gone.
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  if (!overlay_) return;
  overlay_->SetActive(false);
  std::exchange(overlay_, {})->Destroy();
}

}  // namespace engine
