#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/memory_machine.hpp"
#include "host/whole_files.hpp"

namespace vortan {

// The machine of a batch command: its input held in memory, its outputs
// written whole to the host's files.
class BatchMachine : public MemoryMachine {
 public:
  using MemoryMachine::MemoryMachine;
  Outcome WriteOutputs(const std::vector<OutputFile>& outputs) override { return WriteFilesWhole(outputs); }
};

}  // namespace vortan
