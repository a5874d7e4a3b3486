; SPDX-License-Identifier: GPL-3.0-or-later
; Copyright (C) 2026 Nuribit Play Lab
;
; The Windows installer, made by tools/windows/build.sh with Debian's makensis:
;   makensis -DVERSION=1.0 -DVERSION_QUAD=1.0.0.0 -DSOURCE=<the project> -DOUTFILE=<setup.exe>
;            -DINSTALL_FILES=<install.nsh> -DUNINSTALL_FILES=<uninstall.nsh> scoreboard.nsi
; The two lists name every file of the program's folder (as in the zip), one File or Delete line each.
; It puts the program into Program Files with a Start-menu entry and an uninstaller. The program folder
; there cannot be written by users, so each user's boards live in their own %APPDATA%\scoreboard, and the
; uninstaller never touches them: it removes the files it installed, by name, and the folder only when
; nothing else is left in it.
; A 64-bit installer for a 64-bit program: it runs wherever the program does (Wine without its 32-bit part
; too), and Windows gives it the 64-bit Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include x64.nsh

; The program's folder and registry key keep one name whatever the language: an installation made in
; English is updated or removed by the Korean installer. What the operator reads follows the language.
!define NAME "NUV 점수판"
!define PUBLISHER "Nuribit Play Lab"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NuribitScoreboard"

Name "$(ProgramName)"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "$(ProgramName) ${VERSION}"

!define MUI_ICON "${SOURCE}/assets/icon.ico"
!define MUI_UNICON "${SOURCE}/assets/icon.ico"
!define MUI_ABORTWARNING
; No "run it now" on the last page: the installer runs as administrator, and so would the program, which
; could then write into Program Files and save boards where the operator's own runs never look.

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/COPYING"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; English first: Windows in a language the installer does not speak gets English; Korean Windows, Korean.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Korean"

LangString ProgramName ${LANG_ENGLISH} "NUV Scoreboard"
LangString ProgramName ${LANG_KOREAN} "${NAME}"
LangString Only64Bit ${LANG_ENGLISH} "NUV Scoreboard runs on 64-bit Windows only."
LangString Only64Bit ${LANG_KOREAN} "${NAME}은(는) 64비트 Windows에서만 실행됩니다."

VIProductVersion "${VERSION_QUAD}"
!macro VERSION_KEYS LANGUAGE_ID PRODUCT DESCRIPTION
    VIAddVersionKey /LANG=${LANGUAGE_ID} "ProductName" "${PRODUCT}"
    VIAddVersionKey /LANG=${LANGUAGE_ID} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANGUAGE_ID} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${LANGUAGE_ID} "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}. GPL-3.0-or-later"
    VIAddVersionKey /LANG=${LANGUAGE_ID} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE_ID} "ProductVersion" "${VERSION}"
!macroend
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "NUV Scoreboard" "NUV Scoreboard installer"
!insertmacro VERSION_KEYS ${LANG_KOREAN} "${NAME}" "${NAME} 설치 프로그램"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "$(Only64Bit)"
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\$(ProgramName).lnk" "$INSTDIR\scoreboard.exe" "" "$INSTDIR\scoreboard.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "$(ProgramName)"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\scoreboard.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; Either name: the uninstaller may speak another language than the installer did.
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$SMPROGRAMS\NUV Scoreboard.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: boards saved beside the program (where its folder could be written) stay.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
