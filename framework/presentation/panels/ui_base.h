#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/base.h"

namespace vantrobe {

class State;
class StateMachine;
class UIAnimPlayer;

// Base of every screen. Its node is made from a template on the first Open; opening closes the open panel
// of the same order first. The hooks come as OnCreate (once), OnOpen, OnOpenComplete, and OnClose,
// OnCloseComplete, OnHide; clips may put frames between them. A panel lives as long as the process.
class UIBase {
 public:
  static constexpr const char* OPEN_STATE = "open";
  static constexpr const char* CLOSE_STATE = "close";

  UIBase();
  virtual ~UIBase();

  void Init(int id, std::string abname, std::string prefab, int order);
  // For a node that already exists. Such a panel has no clips.
  void Init(int id, NodeRef obj, int order);

  // An open panel is closed on the spot and opened afresh.
  void Open();
  // Runs OnClose also on a panel that is closing or closed, and replaces the callback of a running close.
  void Close(std::function<void()> cb = {});
  void Tick();
  // Makes the node now, hidden, as the first Open would, so that a layout that lacks what the panel binds
  // shows as soon as the caller wants it to.
  void Build();

  int ID() const { return id_; }
  int order() const { return order_; }
  // From the start of an open to the start of a close.
  bool is_open() const { return is_opening_; }
  bool IsOpeningOrClosing() const;
  // Replaces the state that has `state`'s id.
  void AddState(std::string_view stateid, std::shared_ptr<State> state);

  // None until the first Open.
  NodeRef node() const { return ui_obj_; }
  NodeRef Find(std::string_view name) const { return ui_obj_ ? ui_obj_->Find(name) : nullptr; }

  virtual void OnPush() { Close(); }
  virtual void OnPop() { Open(); }

 protected:
  virtual void OnInit() {}
  virtual void OnTick() {}
  virtual void OnCreate() {}
  virtual void OnOpen() {}
  virtual void OnOpenComplete() {}
  virtual void OnClose() {}
  virtual void OnCloseComplete() {}
  virtual void OnHide() {}
  virtual void OnCloseEnter();
  virtual void OnCloseTick() {}
  virtual void OnCloseExit();
  virtual void OnOpenEnter();
  virtual void OnOpenTick() {}
  virtual void OnOpenExit();

  void Create();

  NodeRef ui_obj_;

 private:
  void InitCommon(int id, int order);
  void CloseWithoutClip();
  void OnOtherCloseComplete();
  void OpenComplete();
  void CloseComplete();
  void HideUI();

  bool is_inited_ = false, is_created_ = false, is_opening_ = false;
  bool is_waiting_ = false;  // for the order's previous panel to close
  bool is_close_complete_ = false;
  int closes_ = 0;
  int id_ = 0, order_ = 0;
  std::string abname_, prefab_;
  std::shared_ptr<StateMachine> fsm_;
  std::function<void()> close_cb_;
  Handle<UIAnimPlayer> ui_anim_player_;
  int hide_listener_ = 0, close_listener_ = 0;
};

}  // namespace vantrobe
