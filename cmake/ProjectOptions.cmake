# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Nuribit Play Lab
# Warnings and sanitizers live on INTERFACE targets so that every one of our own targets opts in with one
# line, and third-party code (Qt's generated moc/rcc sources aside) is never built with them.
option(SCOREBOARD_WERROR "Treat warnings as errors on our own targets" ON)
option(SCOREBOARD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SCOREBOARD_CLAZY "The compiler is clazy: run the checks of .clazy on every file built" OFF)

# clazy reads its checks from the environment of each compile: .clazy, one check a line with its reason,
# is the one list; only our own sources are looked at (Qt's headers and generated files are not ours).
if(SCOREBOARD_CLAZY)
    file(STRINGS ${PROJECT_SOURCE_DIR}/.clazy clazy_lines REGEX "^[a-z0-9-]+")
    list(TRANSFORM clazy_lines REPLACE "[ \t].*" "")
    list(JOIN clazy_lines "," clazy_checks)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CLAZY_CHECKS=${clazy_checks}
        CLAZY_IGNORE_DIRS=.*_autogen.* "CLAZY_HEADER_FILTER=${PROJECT_SOURCE_DIR}/.*")
endif()

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
    -Wall          # the common set
    -Wextra        # unused parameters, missing initialisers, sign surprises
    -Wpedantic     # no compiler extensions sneak in
    -Wshadow       # a local hiding a field is how a working field silently stops being updated
    -Wconversion   # narrowing between 16/32-bit integers and floating point must be spelled out
    -Wsign-conversion
    -Wold-style-cast
    -Wnon-virtual-dtor
    -Woverloaded-virtual
    -Wnull-dereference
    -Wformat=2          # printf-style formats checked, and never taken from data
    -Wcast-align        # a cast that assumes an alignment the target type does not have
    -Wsuggest-override  # an override not marked so is an override that silently stops overriding
    # GCC's own: arithmetic that silently mixes single-precision twips into double (clang's warning of
    # that name also flags every exact widening of an argument, which says nothing), conditions and
    # branches repeated by mistake, && and || that decide nothing, casts to the type a value already has.
    $<$<CXX_COMPILER_ID:GNU>:-Wdouble-promotion -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast>
    $<$<BOOL:${SCOREBOARD_WERROR}>:-Werror>)

# Text is Unicode inside the program: a byte string never turns into text, nor text into bytes, nor text
# into an address, without saying which encoding (QStringLiteral, fromUtf8, fromLatin1, toUtf8, QUrl(...)).
# For the program's own rooms; tests, the benchmark and the picture generator write literals freely.
add_library(project_text INTERFACE)
target_compile_definitions(project_text INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)

add_library(project_sanitizers INTERFACE)
if(SCOREBOARD_SANITIZE)
    # Overflow is the program's own business (checked arithmetic); UBSan makes sure nothing slips past it.
    target_compile_options(project_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(project_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# The build that ships (Release) gets Debian's hardening flags, as dpkg-buildflags would give them.
add_library(project_hardening INTERFACE)
target_compile_options(project_hardening INTERFACE
    $<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2>         # libc calls check the sizes the compiler knows
    $<$<CONFIG:Release>:-fstack-protector-strong>)   # a smashed stack ends the program, not worse
# MinGW has the checks of both in GCC's libssp, which the compiler links in when asked to at link time too
# (and the Windows package then carries libssp-0.dll).
if(MINGW)
    target_link_options(project_hardening INTERFACE $<$<CONFIG:Release>:-fstack-protector-strong>)
endif()

# One line per room: our targets get the warnings, the hardening and, when asked, the sanitizers.
function(scoreboard_target target)
    target_link_libraries(${target} PRIVATE project_warnings project_hardening project_sanitizers)
    target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

# The rooms of the program itself get the strict text rules as well.
function(scoreboard_program_target target)
    scoreboard_target(${target})
    target_link_libraries(${target} PRIVATE project_text)
endfunction()

# Rules that need pictures or colours (Qt Gui) but never a widget.
function(scoreboard_widget_free target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
        if(lib MATCHES "Qt6?::(Widgets|Multimedia)|platform_ui")
            message(FATAL_ERROR "${target} must not link widgets, found ${lib}")
        endif()
    endforeach()
endfunction()

# The logic rooms must stay free of widgets: the build refuses a Widgets/Gui dependency there.
function(scoreboard_core_only target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
        if(lib MATCHES "Qt6?::(Widgets|Gui|Multimedia)")
            message(FATAL_ERROR "${target} must link Qt6::Core only, found ${lib}")
        endif()
    endforeach()
endfunction()
