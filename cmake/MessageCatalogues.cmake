# The gettext catalogues of the program's modes without windows, made from the same Linguist
# catalogues as the window library's .qm files: lconvert writes each translations/duovex_<lang>.ts
# as a .po, msgfmt compiles it to locale/<lang>/LC_MESSAGES/duovex.mo beside the program, where
# the program looks for them, and they are installed to the program folder alike.
find_program(DUOVEX_MSGFMT msgfmt)
if(NOT TARGET Qt6::lconvert)
  find_package(Qt6 QUIET COMPONENTS LinguistTools)
endif()
if(NOT DUOVEX_MSGFMT OR NOT TARGET Qt6::lconvert)
  message(WARNING "msgfmt (gettext) or lconvert (Qt Linguist) not found: the program's modes "
    "without windows print English only")
  return()
endif()
set(duovex_mo_files "")
foreach(ts IN ITEMS ${CMAKE_SOURCE_DIR}/translations/duovex_de.ts
    ${CMAKE_SOURCE_DIR}/translations/duovex_fr.ts)
  string(REGEX REPLACE ".*/duovex_(.*)\\.ts$" "\\1" lang ${ts})
  set(po ${CMAKE_BINARY_DIR}/catalogues/duovex_${lang}.po)
  set(folder ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES)
  add_custom_command(OUTPUT ${folder}/duovex.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/catalogues ${folder}
    COMMAND Qt6::lconvert -i ${ts} -o ${po}
    COMMAND ${DUOVEX_MSGFMT} -o ${folder}/duovex.mo ${po}
    DEPENDS ${ts}
    COMMENT "Gettext catalogue ${lang}"
    VERBATIM)
  list(APPEND duovex_mo_files ${folder}/duovex.mo)
  install(FILES ${folder}/duovex.mo DESTINATION ${DUOVEX_PROGRAM_DIR}/locale/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(duovex_catalogues ALL DEPENDS ${duovex_mo_files})
add_dependencies(duovex duovex_catalogues)
