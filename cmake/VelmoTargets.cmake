# Helpers that give every folder of src/ the same library target shape.

set(VELMO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# Warnings stop the build in CI (scripts/test.sh); a user's build of any type only reports them.
if(VELMO_WERROR)
  list(APPEND VELMO_WARNINGS -Werror)
endif()
# The economy's single-precision arithmetic must not be fused into multiply-adds.
set(VELMO_COMMON_FLAGS -ffp-contract=off)
if(VELMO_SANITIZE)
  list(APPEND VELMO_COMMON_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
       -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELMO_SANITIZE_THREAD)
  list(APPEND VELMO_COMMON_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Debug info stays, compressed in the linked programs: a hundred test programs would otherwise
# hold gigabytes of it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" VELMO_LINKER_COMPRESSES_DEBUG)
if(VELMO_LINKER_COMPRESSES_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

function(velmo_apply_flags target)
  target_compile_options(${target} PRIVATE ${VELMO_WARNINGS} ${VELMO_COMMON_FLAGS})
endfunction()

# velmo_library(<target> [DEPS <targets...>])
# Builds every .cpp of the calling folder into one static library. Headers are reached as
# "platform/scene/game_object.h" from src/.
# With RECURSIVE the sources of the subfolders belong to it as well (a library whose parts call
# each other both ways, organised in subfolders).
function(velmo_library target)
  cmake_parse_arguments(ARG "RECURSIVE" "" "DEPS" ${ARGN})
  if(ARG_RECURSIVE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    velmo_apply_flags(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# velmo_test(<name> SOURCES <files...> DEPS <targets...> [LABELS <labels...>])
function(velmo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} velmo_test_support GTest::gtest GTest::gmock)
  velmo_apply_flags(${name})
  target_compile_definitions(${name} PRIVATE VELMO_ASSET_DIR="${VELMO_ASSET_DIR}"
                                             VELMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
