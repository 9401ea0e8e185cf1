#pragma once

#include <string>

#include "core/output_files.hpp"

namespace vortan {

// The system's part in writing outputs whole (host/whole_files.cpp): the
// work file beside each output, and putting it in the output's place.

// Readies the process once for writing outputs.
void PrepareOutputWrites();
// Where an output of that name is written: a link's destination.
std::string OutputTarget(const std::string& path);
// Creates the work file exclusively, writes all of the output and syncs it
// to the disc; false on any failure. A replaced file's permissions carry over.
bool WriteWorkFile(const std::string& work, const std::string& target, const OutputFile& file);
// Removes a work file, if there is one.
void RemoveWorkFile(const std::string& work);
// The work file becomes the output, replacing the old one whole; false on failure.
bool PutWorkInPlace(const std::string& work, const std::string& target);
// Puts the folder's entries on the disc; false on failure.
bool SyncOutputFolder(const std::string& folder);

}  // namespace vortan
