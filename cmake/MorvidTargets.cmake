# One static library per source folder. Sources are picked up by pattern so that parallel work
# in one folder does not keep rewriting one list. Static on purpose: SQLCipher is linked in, and
# a shared library would export its sqlite3_* symbols over the system SQLite that Qt's own SQLite
# driver loads, mixing the two in one process.
#
# Layering (a library may use only those before it):
#   morvid_platform < morvid_utils < morvid_storage < morvid_processing < morvid_setup < morvid_managers
# The executable in src/main links them all.

# A library linked as $<LINK_LIBRARY:MORVID_KEEP,lib> stays needed even when no symbol of it is
# used (a library of resources that register themselves when it loads).
set(CMAKE_LINK_LIBRARY_USING_MORVID_KEEP "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_MORVID_KEEP_SUPPORTED TRUE)

# mold links the program and the test programs several times faster than the default linker;
# used when it is installed.
find_program(MORVID_MOLD_LINKER mold)
if(MORVID_MOLD_LINKER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
  add_link_options(-fuse-ld=mold)
endif()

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
