# Checks that every source file under SOURCE_ROOT includes headers only of
# its own layer or of the layers below it, named "layer/..." or
# <layer/...>, and that no include names a path with "..". LAYERS lists the
# layers bottom to top, separated by semicolons; a layer is a folder of
# SOURCE_ROOT, and may lie inside another's ("platform/terminal" inside
# "platform"): a file or an include belongs to the longest layer whose
# folder holds it.
#   cmake -DSOURCE_ROOT=<src> -DLAYERS="platform;text;..." -P check_layers.cmake
if(NOT SOURCE_ROOT OR NOT LAYERS)
  message(FATAL_ERROR "check_layers: SOURCE_ROOT and LAYERS are needed")
endif()

# The index in LAYERS of the longest layer whose folder holds path (a path
# relative to SOURCE_ROOT, or an include name), or -1 for none.
function(layer_index path result)
  set(found -1)
  set(found_length 0)
  set(index 0)
  foreach(candidate ${LAYERS})
    string(LENGTH "${candidate}" length)
    string(FIND "${path}" "${candidate}/" at)
    if(at EQUAL 0 AND length GREATER found_length)
      set(found ${index})
      set(found_length ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(wrong 0)
set(checked 0)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*.h" "${SOURCE_ROOT}/*.cpp")
foreach(shown ${sources})
  layer_index("${shown}" index)
  if(index LESS 0)
    continue()
  endif()
  list(GET LAYERS ${index} layer)
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_ROOT}/${shown}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" name "${line}")
    # A path with ".." can reach any folder, so none is allowed.
    if(name MATCHES "\\.\\.")
      message("${shown}: the ${layer} layer includes \"${name}\", a path with \"..\"")
      math(EXPR wrong "${wrong} + 1")
      continue()
    endif()
    layer_index("${name}" used_index)
    if(used_index GREATER index)
      list(GET LAYERS ${used_index} used)
      message("${shown}: the ${layer} layer includes \"${used}/\", a layer above it")
      math(EXPR wrong "${wrong} + 1")
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "check_layers: no source file found under ${SOURCE_ROOT}")
endif()
if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) against the direction of the layers")
endif()
message("layers: ${checked} files include only their own layer and those below it")
