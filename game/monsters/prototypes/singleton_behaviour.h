#pragma once

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/base.h"

namespace tolvane {
namespace Util {

// The base of a view component `T` of which only one may exist at a time.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static Handle<T> instance() { return _instance; }
  static bool IsExists() { return static_cast<bool>(_instance); }

  // Makes the view on a copy of that template, or shows the one that there is.
  static void OpenView(std::string_view path) {
    if (_instance) return _instance->node().SetActive(true);
    const Asset<Template> source = Assets::Load<Template>(path);
    if (!source) return;
    prefGo = source->Instantiate({});
    prefGo->template Add<T>();
  }

  static inline NodeRef prefGo;

 private:
  void OnCreated() override {
    if (_instance) throw std::logic_error("Can't have two instances of a view");
    _instance = static_cast<T*>(this);
    Log::Message("opened the view " + std::string(TypeName()));
  }

  static inline Handle<T> _instance;
};

}  // namespace Util

}  // namespace tolvane
