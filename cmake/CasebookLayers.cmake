# The layer order of the project's code (docs/architecture.md). Every layer names the layers
# right below it; it may include and link those and everything they may use. The table is
# written to the build folder, where the include-order test reads it, so the links the build
# makes and the includes the test allows come from the same lines.

# Declares a layer: a folder under the project root and the layers it sits on.
function(casebook_layer name dir)
  get_property(known GLOBAL PROPERTY CASEBOOK_LAYERS)
  set(allowed)
  foreach(dep IN LISTS ARGN)
    if(NOT dep IN_LIST known)
      message(FATAL_ERROR "layer '${name}' sits on '${dep}', which is not declared below it")
    endif()
    get_property(below GLOBAL PROPERTY CASEBOOK_LAYER_${dep}_ALLOWED)
    list(APPEND allowed ${dep} ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL APPEND PROPERTY CASEBOOK_LAYERS ${name})
  set_property(GLOBAL PROPERTY CASEBOOK_LAYER_${name}_DIR ${dir})
  set_property(GLOBAL PROPERTY CASEBOOK_LAYER_${name}_ALLOWED "${allowed}")
endfunction()

# Declares one subsystem of the game as a layer (its folder under game/, the subsystems it sits
# on) and builds it as the static library casebook_<name>, linked to exactly those. A folder that
# does not exist yet builds nothing; a folder with headers only is an interface library.
function(casebook_subsystem name dir)
  set(deps ${ARGN})
  if(NOT deps)
    set(deps engine)
  endif()
  casebook_layer(${name} game/${dir} ${deps})
  set_property(GLOBAL APPEND PROPERTY CASEBOOK_SUBSYSTEMS ${name})
endfunction()

# Makes the libraries of the declared subsystems. A folder's files belong to the deepest
# subsystem folder holding them; a source file under game/ that no subsystem holds is an error.
function(casebook_add_subsystems)
  get_property(subsystems GLOBAL PROPERTY CASEBOOK_SUBSYSTEMS)
  set(dirs)
  foreach(name IN LISTS subsystems)
    get_property(dir GLOBAL PROPERTY CASEBOOK_LAYER_${name}_DIR)
    list(APPEND dirs ${dir})
  endforeach()

  file(GLOB_RECURSE every CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/game/*/*.cpp" "${PROJECT_SOURCE_DIR}/game/*/*.h")
  set(claimed)
  foreach(name IN LISTS subsystems)
    get_property(dir GLOBAL PROPERTY CASEBOOK_LAYER_${name}_DIR)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    # Files in a deeper subsystem's folder are that subsystem's.
    foreach(other IN LISTS dirs)
      string(LENGTH "${dir}/" len)
      string(SUBSTRING "${other}" 0 ${len} head)
      if(NOT other STREQUAL dir AND head STREQUAL "${dir}/")
        list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${other}/")
      endif()
    endforeach()
    list(APPEND claimed ${files})
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")

    get_property(allowed GLOBAL PROPERTY CASEBOOK_LAYER_${name}_ALLOWED)
    set(links)
    foreach(dep IN LISTS allowed)
      if(dep STREQUAL "engine")
        list(APPEND links casebook_engine)
      elseif(TARGET casebook_${dep})
        list(APPEND links casebook_${dep})
      endif()
    endforeach()

    if(sources)
      add_library(casebook_${name} STATIC ${sources})
      target_link_libraries(casebook_${name} PUBLIC ${links})
      casebook_warnings(casebook_${name})
    elseif(files)
      add_library(casebook_${name} INTERFACE)
      target_link_libraries(casebook_${name} INTERFACE ${links})
    endif()
  endforeach()

  list(REMOVE_ITEM every ${claimed})
  if(every)
    list(TRANSFORM every REPLACE "^${PROJECT_SOURCE_DIR}/" "")
    message(FATAL_ERROR "these files are in no subsystem of game/; declare their folder in game/CMakeLists.txt: ${every}")
  endif()
endfunction()

# Writes the layer table for the include-order test: one line per layer, "name folder allowed...".
function(casebook_write_layers file)
  get_property(layers GLOBAL PROPERTY CASEBOOK_LAYERS)
  set(text "")
  foreach(name IN LISTS layers)
    get_property(dir GLOBAL PROPERTY CASEBOOK_LAYER_${name}_DIR)
    get_property(allowed GLOBAL PROPERTY CASEBOOK_LAYER_${name}_ALLOWED)
    list(JOIN allowed " " allowedText)
    string(APPEND text "${name} ${dir} ${allowedText}\n")
  endforeach()
  file(WRITE "${file}.tmp" "${text}")
  file(COPY_FILE "${file}.tmp" "${file}" ONLY_IF_DIFFERENT)
endfunction()
