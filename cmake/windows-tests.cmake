# The unit and session tests built for Windows and run under Wine (the
# toolchain's emulator). Left out: the tests of the POSIX host (files
# through links and FIFOs, lp, shell scripts as programs, the terminal) and
# those that run the program through a POSIX shell.
set(VORTAN_WINDOWS_TEST_SOURCES windows/windows_files_test.cpp windows/windows_programs_test.cpp
  windows/windows_state_test.cpp windows/windows_messages_test.cpp)
add_executable(vortan_tests ${VORTAN_TEST_SOURCES} ${VORTAN_WINDOWS_TEST_SOURCES}
  ${PROJECT_SOURCE_DIR}/tools/library/motifs.cpp)
target_include_directories(vortan_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tools)
target_link_options(vortan_tests PRIVATE -static)
target_link_libraries(vortan_tests PRIVATE vortan_sdl GTest::gtest
  GTest::gtest_main)
target_compile_definitions(vortan_tests PRIVATE VORTAN_BINARY="$<TARGET_FILE:vortan>"
  VORTAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SDL_MAIN_HANDLED)
add_dependencies(vortan_tests vortan)
# One Wine process for all of them: a start of Wine costs more than most tests.
# Left out too: the tests that start shell scripts as programs or run shell
# lines, that look at Linux's loader and modules or its home and documents
# folders, that keep two names differing only in case in one folder, and the
# card's figures, measured on pages that Linux's pdftoppm renders.
set(VORTAN_POSIX_ONLY_TESTS
  Manual.AReaderProgramInTheFolderIsRunWithTheManualsName
  PunchCardPdf.SheetsAt600DpiMeasureTheCardsFigures
  CardCommand.ANameInTheOldCodePageIsThePdfsTitleInUtf8
  VortanBinary.HeadlessRunLoadsNoWindowOrPictureLibraries
  VortanBinary.WithoutADisplayTheTextScreenGoesToTheTerminalAndEndedInputAnswers
  VortanBinary.AWindowRunWithoutItsModuleSaysSo
  SettingsTable.TheProgramWarnsOnStandardErrorAndGoesOn
  VortanBinary.FromTheLauncherTheDesignsGoToTheDocumentsFolder
  HostFileInAnyCase.FindsTheFileWhoseNameDiffersOnlyInCase)
list(JOIN VORTAN_POSIX_ONLY_TESTS ":" VORTAN_POSIX_ONLY_FILTER)
add_test(NAME vortan_tests COMMAND vortan_tests --gtest_brief=1 --gtest_filter=-${VORTAN_POSIX_ONLY_FILTER})
set_tests_properties(vortan_tests PROPERTIES LABELS unit TIMEOUT 1200
  ENVIRONMENT "VORTAN_FONT_DIR=Z:${CMAKE_BINARY_DIR}/src")
