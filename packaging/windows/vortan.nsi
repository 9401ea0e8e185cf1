; The VORTAN installer: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs\VORTAN, a Start menu entry, an uninstaller, and
; .KD design files opening in VORTAN.
; makensis -DVERSION=2.0 -DSTAGE=folder -DICON=vortan.ico -DOUTFILE=setup.exe vortan.nsi
; A 64-bit installer for the 64-bit program; it also runs where only 64-bit Wine is.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "VORTAN"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VORTAN"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\VORTAN"
InstallDirRegKey HKCU "Software\VORTAN" "InstallDir"
ShowInstDetails nevershow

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
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vortan.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Designs in Documents\VORTAN are the knitter's and stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\VORTAN\VORTAN.lnk"
  Delete "$SMPROGRAMS\VORTAN\Uninstall VORTAN.lnk"
  RMDir "$SMPROGRAMS\VORTAN"
  Delete "$INSTDIR\vortan.exe"
  Delete "$INSTDIR\VEZUDERA.ROD"
  Delete "$INSTDIR\library\*.KD"
  RMDir "$INSTDIR\library"
  Delete "$INSTDIR\cp865-8x8.psf.gz"
  Delete "$INSTDIR\cp850-8x8.psf.gz"
  Delete "$INSTDIR\FONTS-COPYRIGHT.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ReadRegStr $0 HKCU "Software\Classes\.kd" ""
  StrCmp $0 "VORTAN.Design" 0 +2
    DeleteRegKey HKCU "Software\Classes\.kd"
  DeleteRegKey HKCU "Software\Classes\VORTAN.Design"
  DeleteRegKey HKCU "Software\VORTAN"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
