# Checks that every source file under SOURCE_ROOT includes headers only of
# its own layer or of the layers below it, named "layer/..." or
# <layer/...>, and that no include names a path with "..". LAYERS lists the
# layers bottom to top, separated by semicolons; a layer is a folder of
# SOURCE_ROOT.
#   cmake -DSOURCE_ROOT=<src> -DLAYERS="platform;text;..." -P check_layers.cmake
if(NOT SOURCE_ROOT OR NOT LAYERS)
  message(FATAL_ERROR "check_layers: SOURCE_ROOT and LAYERS are needed")
endif()

set(wrong 0)
set(checked 0)
list(LENGTH LAYERS layer_count)
math(EXPR last "${layer_count} - 1")
foreach(index RANGE ${last})
  list(GET LAYERS ${index} layer)
  file(GLOB_RECURSE sources "${SOURCE_ROOT}/${layer}/*.h" "${SOURCE_ROOT}/${layer}/*.cpp")
  foreach(source ${sources})
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" name "${line}")
      file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${source}")
      # A path with ".." can reach any folder, so none is allowed.
      if(name MATCHES "\\.\\.")
        message("${shown}: the ${layer} layer includes \"${name}\", a path with \"..\"")
        math(EXPR wrong "${wrong} + 1")
        continue()
      endif()
      if(NOT name MATCHES "^([A-Za-z0-9_]+)/")
        continue()
      endif()
      list(FIND LAYERS "${CMAKE_MATCH_1}" used_index)
      if(used_index GREATER index)
        message("${shown}: the ${layer} layer includes \"${CMAKE_MATCH_1}/\", a layer above it")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "check_layers: no source file found under ${SOURCE_ROOT}")
endif()
if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) against the direction of the layers")
endif()
message("layers: ${checked} files include only their own layer and those below it")
