#pragma once

namespace vortan {

// The standard error numbers the machine services raise.
constexpr int kIllegalFunctionCall = 5;
constexpr int kOutOfMemory = 7;
constexpr int kOutOfStringSpace = 14;
constexpr int kDeviceTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kPaperOut = 27;
constexpr int kBadFileNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kFileAlreadyOpen = 55;
constexpr int kDeviceIoError = 57;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiscFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadFileName = 64;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kDriveNotReady = 71;
constexpr int kWrongMedia = 72;
constexpr int kRenameAcrossDisks = 74;
constexpr int kPathNotFound = 76;

// The program's own numbers for files and printers it cannot use.
constexpr int kAutoLineLimit = 991;
constexpr int kUnknownAutoCommand = 992;
constexpr int kAutoBufferFull = 993;
constexpr int kBadAutoLine = 994;
constexpr int kPrinterNotReady = 995;
constexpr int kBadPcxFormat = 996;
constexpr int kBadDesignData = 997;
constexpr int kNotUncompressed = 998;
constexpr int kNotVortanFormat = 999;

// What a failing machine service throws: one of the numbers above.
struct MachineError {
  int number;
};

}  // namespace vortan
