#include "framework/presentation/panels/ui_base.h"

#include "engine/core/time.h"
#include "engine/ui/rect.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/log/log_system.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/panels/ui_anim_player.h"
#include "framework/presentation/panels/ui_mananger.h"

namespace vantrobe {

UIBase::UIBase() = default;
UIBase::~UIBase() = default;

void UIBase::Init(int id, std::string abname, std::string prefab, int order) {
  abname_ = std::move(abname);
  prefab_ = std::move(prefab);
  InitCommon(id, order);
  OnInit();
}

void UIBase::Init(int id, NodeRef obj, int order) {
  InitCommon(id, order);
  ui_obj_ = obj;
  ui_obj_->SetParent(UIMananger::instance().GetOrderRoot(order), Keep::Local);
  ResourceManager::Identify(ui_obj_);
  is_created_ = true;
  OnInit();
  OnCreate();
}

void UIBase::InitCommon(int id, int order) {
  id_ = id;
  order_ = order;
  is_created_ = false;
  UIMananger::instance().RegisterUI(*this);
  is_inited_ = true;
  fsm_ = std::make_shared<StateMachine>();
  fsm_->AddState(std::make_shared<InnerState>(
      OPEN_STATE, [this] { OnOpenEnter(); }, [this] { OnOpenTick(); }, [this] { OnOpenExit(); }));
  fsm_->AddState(std::make_shared<InnerState>(
      CLOSE_STATE, [this] { OnCloseEnter(); }, [this] { OnCloseTick(); }, [this] { OnCloseExit(); }));
}

void UIBase::Create() {
  if (std::exchange(is_created_, true)) return;
  ui_obj_ =
      ResourceManager::instance().Instantiate(abname_, prefab_, UIMananger::instance().GetOrderRoot(order_));
  Rect::Of(*ui_obj_)->SetOffsets({}, {});
  ui_anim_player_ = ui_obj_->Get<UIAnimPlayer>();
  OnCreate();
}

void UIBase::Build() {
  if (is_created_) return;
  Create();
  ui_obj_->SetActive(false);
}

void UIBase::Open() {
  if (!is_inited_) return LogSystem::Error("ui can't open, it's not inited!");
  if (is_opening_ && !IsOpeningOrClosing()) CloseWithoutClip();
  fsm_->Goto(OPEN_STATE);
}

void UIBase::CloseWithoutClip() {
  OnClose();
  close_cb_ = {};
  ui_obj_->SetActive(false);  // a hidden panel completes its close at once
  fsm_->Goto(CLOSE_STATE);
}

void UIBase::Close(std::function<void()> cb) {
  if (!ui_obj_) {
    if (cb) cb();
    return;
  }
  OnClose();
  close_cb_ = std::move(cb);
  fsm_->Goto(CLOSE_STATE);
}

void UIBase::Tick() {
  fsm_->Tick(Time::Delta());
  OnTick();
}

bool UIBase::IsOpeningOrClosing() const {
  return fsm_ && (fsm_->IsStateActive(OPEN_STATE) || fsm_->IsStateActive(CLOSE_STATE));
}

void UIBase::AddState(std::string_view, std::shared_ptr<State> state) {
  fsm_->RemoveState(state->id());
  fsm_->AddState(std::move(state));
}

void UIBase::OnOpenEnter() {
  Create();
  ui_obj_->SetActive(false);
  is_waiting_ = true;
  const int closesBefore = closes_;
  UIMananger::instance().CloseByOrder(order_, [this] { OnOtherCloseComplete(); });
  // OnOpen may have run by now, and closed the panel again.
  if (closes_ == closesBefore) is_opening_ = true;
}

void UIBase::OnOtherCloseComplete() {
  if (!std::exchange(is_waiting_, false)) return;
  ui_obj_->SetActive(true);
  const int closesBefore = closes_;
  OnOpen();
  if (closes_ != closesBefore) return;
  if (!ui_anim_player_) return OpenComplete();
  ui_anim_player_->onOpenComplete.Add([this] { OpenComplete(); });
  ui_anim_player_->PlayOpenAnim();
}

void UIBase::OpenComplete() {
  OnOpenComplete();
  if (fsm_->IsStateActive(OPEN_STATE)) fsm_->Stop();
}

void UIBase::OnOpenExit() {
  if (ui_anim_player_) ui_anim_player_->onOpenComplete.Clear();
}

void UIBase::OnCloseEnter() {
  ++closes_;
  is_close_complete_ = is_opening_ = is_waiting_ = false;
  if (!ui_anim_player_ || !ui_obj_->IsActiveSelf()) return HideUI();
  hide_listener_ = ui_anim_player_->onHide.Add([this] { HideUI(); });
  close_listener_ = ui_anim_player_->onCloseComplete.Add([this] { CloseComplete(); });
  ui_anim_player_->PlayCloseAnim();
}

void UIBase::CloseComplete() {
  is_close_complete_ = true;
  if (const auto callback = close_cb_) callback();
  OnCloseComplete();
}

void UIBase::HideUI() {
  if (!is_close_complete_) CloseComplete();
  if (!fsm_->IsStateActive(CLOSE_STATE)) return;  // the callback has opened the panel again
  ui_obj_->SetActive(false);
  fsm_->Stop();
  OnHide();
}

void UIBase::OnCloseExit() {
  if (!ui_anim_player_) return;
  ui_anim_player_->onHide.Remove(hide_listener_);
  ui_anim_player_->onCloseComplete.Remove(close_listener_);
}

}  // namespace vantrobe
