# Fails when the game's code names a text key that the first text table lacks (the content check compares
# the other tables with it). A key is a string literal of three or more capitals, digits and underscores that
# holds two capitals in a row, or whatever is handed straight to Localized.
cmake_minimum_required(VERSION 3.25)
set(not_keys UIID ON_TASK_UPDATE_ONLINE_TIME)
file(READ ${ROOT}/content/Config/TextEnglish.txt table)
file(GLOB_RECURSE sources ${ROOT}/game/*.cpp ${ROOT}/game/*.h)
# The content rules name the keys and columns of the tables, which are no text keys.
list(FILTER sources EXCLUDE REGEX "/game/core/content_rules/")
foreach(source ${sources})
  file(READ ${source} code)
  string(REGEX MATCHALL "\"[0-9]*[A-Z][A-Z][A-Z0-9_]+\"|Localized\\(\"[^\"]+\"[,)]" literals "${code}")
  foreach(literal ${literals})
    string(REGEX REPLACE ".*\"(.+)\".*" "\\1" key "${literal}")
    string(FIND "${table}" "\t${key}\t" place)
    if(place EQUAL -1 AND NOT key IN_LIST not_keys)
      message(SEND_ERROR "${source}: no text ${key}")
    endif()
  endforeach()
endforeach()
