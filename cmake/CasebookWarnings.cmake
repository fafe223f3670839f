option(CASEBOOK_WERROR "Treat warnings in the project's own code as errors" OFF)

# Warning set shared by every target of the project; with CASEBOOK_WERROR a warning fails
# the build (third-party headers come in as system headers and stay quiet).
function(casebook_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Wno-unused-parameter -Wno-missing-field-initializers)
  if(CASEBOOK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Collects the sources of one layer folder, so that adding a file needs no CMake edit.
function(casebook_glob_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# GCC 12's libstdc++ warns wrongly when optimised code inlines std::string's operator+ with a
# literal or std::vector::insert of a short range (-Wrestrict, -Wstringop-overflow: GCC bugs
# 105329 and 105651). The warnings stay on everywhere else; these files, where they fire in
# release builds, keep them as warnings that do not fail the build.
function(casebook_gcc12_false_positives)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 12
     OR CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 13)
    return()
  endif()
  get_property(added DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY SUBDIRECTORIES)
  foreach(file IN LISTS ARGN)
    string(REGEX MATCH "^[^/]+" top "${file}")
    if(NOT "${PROJECT_SOURCE_DIR}/${top}" IN_LIST added)
      continue()
    endif()
    set_source_files_properties("${PROJECT_SOURCE_DIR}/${file}" DIRECTORY "${PROJECT_SOURCE_DIR}/${top}"
      PROPERTIES COMPILE_OPTIONS "-Wno-error=restrict;-Wno-error=stringop-overflow")
  endforeach()
endfunction()
