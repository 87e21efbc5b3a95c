# One static library per source folder. Sources are picked up by pattern so that parallel work
# in one folder does not keep rewriting one list.
#
# Layering (a library may use only those before it):
#   morvid_platform < morvid_utils < morvid_storage < morvid_processing < morvid_setup < morvid_managers
# The executable in src/main links them all.

set(MORVID_COMMON_DEFINITIONS QT_NO_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT MORVID_APP_VERSION="${PROJECT_VERSION}")

function(morvid_apply_defaults target)
  target_compile_definitions(${target} PRIVATE ${MORVID_COMMON_DEFINITIONS})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# morvid_folder_library(<name> DIR <folder> [LINKS <libs...>])
function(morvid_folder_library name)
  cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.c" "${ARG_DIR}/*.h" "${ARG_DIR}/*.qrc")
  list(FILTER _sources EXCLUDE REGEX "/fuzz/")
  set(_compiled ${_sources})
  list(FILTER _compiled INCLUDE REGEX "\\.(cpp|c)$")
  if(_compiled)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC "${ARG_DIR}" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    morvid_apply_defaults(${name})
  else()
    # A folder without sources yet still offers its place in the layering.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${ARG_DIR}" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
