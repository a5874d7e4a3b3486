# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# The program's translations: translations/scoreboard_<language>.ts, compiled by Qt's lrelease
# (qt6-l10n-tools) and put into a target's resources as :/i18n/scoreboard_<language>.qm. Korean is the
# program's own language and has no file. The host's lrelease serves the Windows build too: a .qm is the
# same on every system.
set(SCOREBOARD_LANGUAGES en)

find_program(SCOREBOARD_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH
             REQUIRED)

function(scoreboard_translations target)
    set(compiled)
    foreach(language IN LISTS SCOREBOARD_LANGUAGES)
        set(ts ${PROJECT_SOURCE_DIR}/translations/scoreboard_${language}.ts)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/scoreboard_${language}.qm)
        add_custom_command(OUTPUT ${qm} COMMAND ${SCOREBOARD_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
                           DEPENDS ${ts} VERBATIM)
        list(APPEND compiled ${qm})
    endforeach()
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
                     FILES ${compiled})
endfunction()
