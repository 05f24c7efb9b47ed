# The program's layout for a small start-up cost. Every function and object is given a section
# of its own, so that the linker drops what nothing uses and, with lld, places the functions a
# headless run calls (cmake/StartupOrder.list, made by bench/startup_order.sh) side by side at
# the start of the code: the pages a run touches, and those the kernel maps around each of them,
# then hold little else. PIE and RELRO stay as they are. Without lld the program keeps the GNU
# linker's order and packs its relative relocations (RELR) where that linker can; lld 14 packs
# them without the version tag the C library's loader insists on, so it does not.
# -DDUOVEX_LLD=OFF links with the compiler's default linker.
include(CheckLinkerFlag)

function(duovex_startup_layout program engine)
  target_compile_options(${engine} INTERFACE -ffunction-sections -fdata-sections)
  target_compile_options(${program} PRIVATE -ffunction-sections -fdata-sections)
  target_link_options(${program} PRIVATE LINKER:--gc-sections)
  find_program(DUOVEX_LLD ld.lld)
  set(order ${CMAKE_SOURCE_DIR}/cmake/StartupOrder.list)
  if(DUOVEX_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${program} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
      LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${order})
  else()
    check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" DUOVEX_HAVE_RELR)
    if(DUOVEX_HAVE_RELR)
      target_link_options(${program} PRIVATE LINKER:-z,pack-relative-relocs)
    endif()
  endif()
endfunction()
