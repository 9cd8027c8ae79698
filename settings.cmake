# The settings of a build. These are made-up development values; a release passes its own with -DNAME=...
# Code reads them through engine/host/build_settings.h and never writes them to a log.

macro(tolvane_setting name value)
  if(NOT DEFINED ${name})
    set(${name} "${value}")
  endif()
endmacro()

tolvane_setting(TOLVANE_APPLICATION_ID "com.example.tolvane")
tolvane_setting(TOLVANE_VERSION "1.0.0")

# Base64 of 16 bytes each. Saved games can only be read with the preference pair that wrote them.
tolvane_setting(TOLVANE_PREFERENCE_KEY "Mx8OPvRTsko0aDuPO8m3TQ==")
tolvane_setting(TOLVANE_PREFERENCE_IV "3/P6/bZWUuCxLmKNiSi9vQ==")
tolvane_setting(TOLVANE_TABLE_KEY "I3mANtPfqzknH9kA66a+XQ==")
tolvane_setting(TOLVANE_TABLE_IV "e2g55yHidkpv5UKPI0wcog==")

tolvane_setting(TOLVANE_ANALYTICS_KEY "ed0571b38d42136e65745ba3")
tolvane_setting(TOLVANE_ANALYTICS_TEST_KEY "fb5371df758db66fcd97190d")
tolvane_setting(TOLVANE_ATTRIBUTION_KEY "DevAttribution00000001")

tolvane_setting(TOLVANE_STORE_PAGE "https://example.com/tolvane/store")
tolvane_setting(TOLVANE_TERMS_PAGE "https://example.com/tolvane/terms")
tolvane_setting(TOLVANE_PRIVACY_PAGE "https://example.com/tolvane/privacy")

set(TOLVANE_SETTINGS_SOURCE ${CMAKE_BINARY_DIR}/generated/build_settings.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/engine/host/build_settings.cpp.in ${TOLVANE_SETTINGS_SOURCE} @ONLY)
