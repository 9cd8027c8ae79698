#include "framework/presentation/screen/korvel_thread.h"

#include <atomic>
#include <mutex>

#include "engine/scene/define_component.h"
#include "engine/scene/world.h"

namespace vantrobe {
namespace {

class ActionQueue {
 public:
  void Push(KorvelThread::Action action) {
    if (!action) throw std::invalid_argument("action");
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(action));
    is_empty_ = false;
  }

  // An idle frame takes no lock, and the actions run outside it.
  void Run() {
    if (is_empty_) return;
    for (const auto& action : TakeAll()) action();
  }

 private:
  std::vector<KorvelThread::Action> TakeAll() {
    const std::lock_guard lock(mutex_);
    is_empty_ = true;
    return std::exchange(queued_, {});
  }

  std::mutex mutex_;
  std::vector<KorvelThread::Action> queued_;
  std::atomic<bool> is_empty_ = true;
};

ActionQueue inFrame, afterFrame, inPhysicsStep;
// Not a handle, which other threads may not test.
std::atomic<KorvelThread*> instance = nullptr;

}  // namespace

DEFINE_COMPONENT(KorvelThread, Component);

void KorvelThread::initKorvelThread(bool) {
  if (instance || !World::TryGet()) return;
  instance = Node::Create("MainThreadExecuter")->Add<KorvelThread>().Get();
}

void KorvelThread::executeInFrame(Action action) { inFrame.Push(std::move(action)); }
void KorvelThread::executeAfterFrame(Action action) { afterFrame.Push(std::move(action)); }
void KorvelThread::executeInPhysicsStep(Action action) { inPhysicsStep.Push(std::move(action)); }

void KorvelThread::executeRoutine(std::function<bool()> routine) {
  if (!instance) return;
  executeInFrame([routine = std::move(routine)] {
    if (KorvelThread* host = instance) host->StartRoutine(routine);
  });
}

void KorvelThread::OnCreated() { World::Get().BootScene()->Take(node()); }
void KorvelThread::OnUpdate() { inFrame.Run(); }
void KorvelThread::OnAfterFrame() { afterFrame.Run(); }
void KorvelThread::OnPhysicsStep() { inPhysicsStep.Run(); }

void KorvelThread::OnDisabled() {
  if (instance == this) instance = nullptr;
}

}  // namespace vantrobe
