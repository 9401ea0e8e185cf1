; The VORTAN installer: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs\VORTAN, a Start menu entry, an uninstaller, and
; .KD design files opening in VORTAN.
; makensis -DVERSION=2.0 -DSTAGE=folder -DFILES=files.nsh -DICON=vortan.ico -DOUTFILE=setup.exe vortan.nsi
; FILES lists the uninstaller's Delete and RMDir lines for exactly what STAGE
; holds (scripts/packaging/windows/build.sh writes it), so that it removes what it
; installed and nothing else.
; A 64-bit installer for the 64-bit program; it also runs where only 64-bit Wine is.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "FileFunc.nsh"

!define NAME "VORTAN"
!define PUBLISHER "VORTAN maintainers"
; The program holds this mutex while it runs (src/host/win_process_start.cpp).
!define RUNNING_MUTEX "Local\VORTAN.running"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VORTAN"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\VORTAN"
InstallDirRegKey HKCU "Software\VORTAN" "InstallDir"
ShowInstDetails nevershow

LicenseData "${STAGE}\LICENSE.txt"
LicenseText "VORTAN is free software under the GNU General Public License, version 3 or later." "I Agree"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "VORTAN"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\VORTAN" "InstallDir" "$INSTDIR"

  CreateDirectory "$SMPROGRAMS\VORTAN"
  CreateShortcut "$SMPROGRAMS\VORTAN\VORTAN.lnk" "$INSTDIR\vortan.exe" "" "$INSTDIR\vortan.exe" 0
  CreateShortcut "$SMPROGRAMS\VORTAN\Uninstall VORTAN.lnk" "$INSTDIR\uninstall.exe"

  ; Design files open in VORTAN; the file's name goes to --open, never into
  ; the words typed at start.
  WriteRegStr HKCU "Software\Classes\.kd" "" "VORTAN.Design"
  WriteRegStr HKCU "Software\Classes\VORTAN.Design" "" "VORTAN design"
  WriteRegStr HKCU "Software\Classes\VORTAN.Design\DefaultIcon" "" "$INSTDIR\vortan.exe,0"
  WriteRegStr HKCU "Software\Classes\VORTAN.Design\shell\open\command" "" '"$INSTDIR\vortan.exe" --open "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "VORTAN ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vortan.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; A running program keeps its files: the uninstaller says so and stops.
Function un.onInit
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
  IntCmp $0 0 free
  System::Call 'kernel32::CloseHandle(p r0)'
  MessageBox MB_OK|MB_ICONSTOP "VORTAN is running. Close it, then uninstall it again." /SD IDOK
  SetErrorLevel 2
  Quit
free:
FunctionEnd

; Designs in Documents\VORTAN are the knitter's and stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\VORTAN\VORTAN.lnk"
  Delete "$SMPROGRAMS\VORTAN\Uninstall VORTAN.lnk"
  RMDir "$SMPROGRAMS\VORTAN"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ReadRegStr $0 HKCU "Software\Classes\.kd" ""
  StrCmp $0 "VORTAN.Design" 0 +2
    DeleteRegKey HKCU "Software\Classes\.kd"
  DeleteRegKey HKCU "Software\Classes\VORTAN.Design"
  DeleteRegKey HKCU "Software\VORTAN"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
