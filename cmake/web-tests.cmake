# The unit and session tests built for the browser's WebAssembly and run
# under node with the machine's own files (NODERAWFS), as the Windows tests
# run under Wine. Left out: what a page has not (other programs, lp, the
# terminal, signals, threads) and the tests that start the program itself.
# Of the POSIX host's tests, those whose host the page shares (emscripten's
# file system is a POSIX one).
set(VORTAN_WEB_POSIX_TEST_SOURCES host/errno_map_test.cpp host/posix_files_test.cpp host/state_folder_test.cpp
  host/whole_files_test.cpp menus/quit_test.cpp program/recovery_hostile_test.cpp program/recovery_test.cpp)
add_executable(vortan_tests ${VORTAN_TEST_SOURCES} ${VORTAN_WEB_POSIX_TEST_SOURCES}
  ${PROJECT_SOURCE_DIR}/tools/library/motifs.cpp)
target_include_directories(vortan_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(vortan_tests PRIVATE vortan_sdl GTest::gtest GTest::gtest_main)
target_compile_definitions(vortan_tests PRIVATE VORTAN_BINARY="$<TARGET_FILE:vortan>"
  VORTAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_options(vortan_tests PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=1 -sSTACK_OVERFLOW_CHECK=1 --profiling-funcs)
# Left out by kind: those that start the program (a page's program runs in
# the page), start other programs, read FIFOs, catch the standard error
# through its descriptor (node writes it), or run two programs on one state
# folder (emscripten's flock locks nothing; the page's lock keeps a second
# tab away instead).
set(VORTAN_WEB_SKIPPED_TESTS
  VortanBinary.*
  InstalledManual.*
  PacedKeys.AHeadlessRunEndsAfterAnEndlessAuto
  MotifLibrary.EveryMotifsCardIsWritten
  FloatsCommand.ListsEveryLongFloatThenTheSummary
  PreviewCommand.ThePngTilesTheRepeatWithStitchesAtTheGauge
  PreviewCommand.ThePdfIsAtTrueSizeForTheGauge
  SettingsTable.TheProgramWarnsOnStandardErrorAndGoesOn
  WholeOutputs.*
  CardBesideChart.APdfPrintoutOfAPunchChartWritesItsCardBeside
  CardBesideChart.TheChartAloneOpensInTheViewerWhenTheSettingSaysSo
  CardBesideChart.TheTerminalLineNamesTheFolderAndTheCardFilesOrWhyNone
  CardCommand.*
  Convert.*
  PrintBatch.*
  Manual.AReaderProgramInTheFolderIsRunWithTheManualsName
  Quit.HandsOverToTheCompanionProgramWithTheDesignName
  Quit.DriveNotReadyIsReportedAndTheSearchRepeated
  HostMachineTest.ReadersOpenOnlyRegularFilesAndNeverWait
  HostMachineTest.ACopyIsWholeOrNotThere
  RecoveryCopy.ADamagedCopyIsSetAsideUnofferedWithOneLine
  RecoveryCopy.AStateFolderThatCannotBeWrittenIsSaidOnceAndEditingGoesOn
  RecoveryCopy.OnAFullDiscTheCopyKeptBeforeStaysWhole
  RecoveryCopy.TheNextStartOffersItAndYesPutsTheWorkBackExactly
  RecoveryOwners.*
  RecoveryHostile.*)
list(JOIN VORTAN_WEB_SKIPPED_TESTS ":" VORTAN_WEB_SKIPPED_FILTER)
add_test(NAME vortan_tests COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:vortan_tests> --gtest_brief=1
  --gtest_filter=-${VORTAN_WEB_SKIPPED_FILTER})
set_tests_properties(vortan_tests PROPERTIES LABELS unit TIMEOUT 1200
  ENVIRONMENT "XDG_STATE_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-state")
