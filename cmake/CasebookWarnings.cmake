option(CASEBOOK_WERROR "Treat warnings in the project's own code as errors" OFF)

# Warning set shared by every target of the project; with CASEBOOK_WERROR a warning fails
# the build (third-party headers come in as system headers and stay quiet).
function(casebook_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Wno-unused-parameter -Wno-missing-field-initializers)
  if(CASEBOOK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12's libstdc++ warns wrongly when optimised code inlines std::string's operator+
    # with a literal or std::vector::insert of a short range (-Wrestrict, -Wstringop-overflow:
    # GCC bugs 105329 and 105651); they fire in whichever file inlines them, so these two stay
    # warnings that are printed but do not fail the build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow)
    endif()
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
