# Installs the build into a fresh prefix and starts the game from there: it must find its resources and its voice
# packs beside its install, not in the build tree.
#   cmake -DBUILD_DIR=... -DWORK=... -P InstallCheck.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK}/prefix"
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(expected bin/colouring share/colouring/data/DataFiles/DefaultChildUser.xml share/colouring/bundles/sound_en
    share/applications/colouring.desktop)
  if(NOT EXISTS "${WORK}/prefix/${expected}")
    message(FATAL_ERROR "the install has no ${expected}")
  endif()
endforeach()
# The build tree is hidden from the game: packs found there would not prove the install is whole.
execute_process(COMMAND env -u COLOURING_PACKS -u COLOURING_RESOURCES "${WORK}/prefix/bin/colouring" --headless
    --frames 120 --data-dir "${WORK}/data"
  RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed game ended with ${ran}:\n${out}")
endif()
file(READ "${WORK}/data/log.txt" log)
string(FIND "${log}" "sound_en loaded" voice)
string(FIND "${log}" "${WORK}/prefix/share/colouring/bundles" packsFolder)
if(voice EQUAL -1 OR packsFolder EQUAL -1)
  message(FATAL_ERROR "the installed game did not load its English voice pack from its prefix:\n${log}")
endif()
message(STATUS "the installed game starts with its voice packs")
