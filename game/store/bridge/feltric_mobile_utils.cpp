/*
 * Answers questions about the phone by calling static methods of a single Java class over the
 * bridge and converting what comes back to a C++ type.
 */
#include "game/store/bridge/feltric_mobile_utils.h"

#include "engine/host/java_bridge.h"
#include "game/base.h"

namespace tolvane {
namespace {

using Phone = FeltricMobileUtilsAndroid;
constexpr std::string_view PhoneUtilsClass = "com.quensa.core.utils.PhoneUtils";

// Arguments default to none. The calls that do pass one pass the current activity, fetched anew
// each time.
JavaValue Ask(std::string_view method, const JavaArguments& arguments = {}) {
  return JavaBridge::Get().CallStatic(PhoneUtilsClass, method, arguments);
}

}  // namespace

std::string Phone::GetNetworkType() { return JavaResult<std::string>(Ask("getNetworkType")); }
std::string Phone::GetDeviceId() {
  return JavaResult<std::string>(Ask("getMd5Id", {JavaBridge::Get().CurrentActivity()}));
}
bool Phone::HasNotchScreen() { return JavaResult<bool>(Ask("hasNotchScreen")); }
std::string Phone::GetSystemVersion() { return JavaResult<std::string>(Ask("getSDKVersionName")); }
void Phone::RestartApplication() { Ask("restartApplication", {JavaBridge::Get().CurrentActivity()}); }

}  // namespace tolvane
