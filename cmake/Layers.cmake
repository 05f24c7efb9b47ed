# The engine's layers, one static library each, lowest first. Each library links only the layers
# directly below it (and so, through them, the rest below), so code of one layer that reaches a
# symbol of a layer above it or beside it cannot link: every layer also links a check program that
# holds all of its objects and nothing above (duovex_layer_link_<layer>), built with the rest.
#
#   platform   leaf services: settings file, paths, times, messages, string list, cancel flag
#   text       rules, line store, loading, line comparison, alignment, the viewer document
#   core       sessions, the process lists, settings keys, common services, option models
#   content    file contents, CRC, quick compare
#   folders    listing, entries, pair classification, the comparison tree
#   report     report component, folder and differences reports, snapshot
#   selection fileops tools    (one level: none links another)
#   app        the program's top: start-up, command line, headless modes
#
# scripts/check_layers.sh checks the same order on the includes.
set(DUOVEX_LAYERS platform text core content folders report selection fileops tools app)
set(DUOVEX_LAYER_BELOW_platform "")
set(DUOVEX_LAYER_BELOW_text platform)
set(DUOVEX_LAYER_BELOW_core text)
set(DUOVEX_LAYER_BELOW_content core)
set(DUOVEX_LAYER_BELOW_folders content)
set(DUOVEX_LAYER_BELOW_report folders)
set(DUOVEX_LAYER_BELOW_selection report)
set(DUOVEX_LAYER_BELOW_fileops report)
set(DUOVEX_LAYER_BELOW_tools report)
set(DUOVEX_LAYER_BELOW_app selection fileops tools)

# The engine sources of one layer: src/<layer>/**.cpp less window code (any ui/ folder,
# platform/qt/) and the program's main.
function(duovex_layer_sources src_root layer out)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${src_root}/${layer}/*.cpp)
  set(result "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${src_root} ${f})
    if(rel MATCHES "/ui/" OR rel MATCHES "^platform/qt/" OR rel STREQUAL "app/main.cpp")
      continue()
    endif()
    list(APPEND result ${f})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Makes <prefix>_<layer> for every layer of src_root, their link checks, and <prefix>_engine: one
# static library of every layer's objects, for the program, the tests and the benchmarks.
# base is an interface target with what every engine file compiles and links with.
function(duovex_add_layers src_root prefix base)
  set(check_main ${CMAKE_BINARY_DIR}/layer_link_main.cpp)
  if(NOT EXISTS ${check_main})
    file(WRITE ${check_main} "// Links one layer's objects with the layers below it.\nint main() { return 0; }\n")
  endif()
  set(all_objects "")
  foreach(layer IN LISTS DUOVEX_LAYERS)
    duovex_layer_sources(${src_root} ${layer} sources)
    set(target ${prefix}_${layer})
    add_library(${target} STATIC ${sources})
    set(below "")
    foreach(lower IN LISTS DUOVEX_LAYER_BELOW_${layer})
      list(APPEND below ${prefix}_${lower})
    endforeach()
    target_link_libraries(${target} PUBLIC ${base} ${below})
    add_executable(${prefix}_layer_link_${layer} ${check_main} $<TARGET_OBJECTS:${target}>)
    target_link_libraries(${prefix}_layer_link_${layer} PRIVATE ${base} ${below})
    set_target_properties(${prefix}_layer_link_${layer} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-links)
    list(APPEND all_objects $<TARGET_OBJECTS:${target}>)
  endforeach()
  add_library(${prefix}_engine STATIC ${all_objects})
  target_link_libraries(${prefix}_engine PUBLIC ${base})
endfunction()
