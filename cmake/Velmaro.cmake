# Helpers shared by every CMakeLists of the project.

# One object library compiles the precompiled header once; every other target reuses it.
add_library(velmaro_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velmaro_pch PUBLIC Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(velmaro_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
set_target_properties(velmaro_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF)

function(velmaro_use_pch target)
  target_precompile_headers(${target} REUSE_FROM velmaro_pch)
endfunction()

# velmaro_library(name SOURCES ... [DEPS ...])
# One static library per source folder; include paths start at src/.
function(velmaro_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${A_DEPS})
  velmaro_use_pch(${name})
endfunction()

# velmaro_test(name SOURCES ... [DEPS ...])
# A test binary linked with the shared harness (gtest main running Qt offscreen).
function(velmaro_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE velmaro_testsupport ${A_DEPS})
  velmaro_use_pch(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMARO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
endfunction()

# Adds every listed subdirectory that has a CMakeLists.txt, so a folder can be
# filled without touching its parent.
function(velmaro_add_existing_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
