# The window library's sources by globbing, so that adding a file needs no CMake edit: src/ui/**,
# any src/<subsystem>/ui/**, and src/platform/qt/**. The engine's are listed by layer
# (cmake/Layers.cmake).

function(duovex_window_sources out)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  set(result "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
    if(rel MATCHES "^ui/" OR rel MATCHES "/ui/" OR rel MATCHES "^platform/qt/")
      list(APPEND result ${f})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
