# Encrypted copies of content/Config in encrypted/Config beside the programs, which the game reads in place
# of the plain tables when isConfigEncrypt is on.

# Built from just the sources that it needs, so that a change to the engine does not redo every table.
add_executable(encrypt_tables
               tools/encrypt_tables/main.cpp
               framework/core/storage/encrypt_util.cpp
               framework/core/text/read_text.cpp
               engine/core/strings.cpp
               engine/storage/cipher.cpp
               ${TOLVANE_SETTINGS_SOURCE})
target_include_directories(encrypt_tables PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(encrypt_tables PRIVATE common_libraries engine_libraries)

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content content/Config/*.txt)
foreach(table ${tables})
  set(source ${PROJECT_SOURCE_DIR}/content/${table})
  set(copy ${PROJECT_BINARY_DIR}/encrypted/${table})
  add_custom_command(OUTPUT ${copy} COMMAND encrypt_tables ${source} ${copy}
                     DEPENDS encrypt_tables ${source} VERBATIM)
  list(APPEND encrypted_copies ${copy})
endforeach()
add_custom_target(encrypted_tables DEPENDS ${encrypted_copies})

foreach(program tolvane playtest preview bench framework_tests game_tests)
  if(TARGET ${program})
    add_dependencies(${program} encrypted_tables)
  endif()
endforeach()
