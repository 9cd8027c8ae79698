/*
 * Sends messages and vibrations to one Java helper object, while the store page is opened without
 * it. Init has to come first, since the other two calls go through the helper.
 */
#include "framework/core/platform/android_platform.h"

#include "engine/core/log.h"
#include "engine/host/address_opener.h"
#include "engine/host/build_settings.h"
#include "framework/base.h"

namespace vantrobe {

void AndroidPlatform::Init() {
  // A repeated Init keeps the existing helper and its activity.
  if (helper_) return;
  JavaBridge& java = JavaBridge::Get();
  helper_ = java.NewObject(MSG_HELPER_CLASS_NAME, {java.CurrentActivity()});
}

void AndroidPlatform::PopMsg(std::string_view msg) {
  Log::Message("show PopMsg " + std::string(msg));
  JavaBridge::Get().Call(helper_, "PopMsg", {std::string(msg)});
}

void AndroidPlatform::Vibrate() {
  if (TakeVibration()) JavaBridge::Get().Call(helper_, "SetVibrator", {VibrateMs(), VibrateAmplitude()});
}

void AndroidPlatform::Rate() {
  AddressOpener::Get().Open(std::string("market://details?id=") + kBuildSettings.applicationId);
}

}  // namespace vantrobe
