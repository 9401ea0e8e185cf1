#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/machine.hpp"
#include "host/host_machine.hpp"
#include "host/printer_sink.hpp"
#include "support/session.hpp"

namespace vortan {

// The error number an operation raises, 0 when it raises none.
inline int RaisedError(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const MachineError& error) {
    return error.number;
  }
  return 0;
}

// A machine whose current folder is a fresh temporary folder.
class HostMachineTest : public ::testing::Test {
 protected:
  HostMachineTest() { settings.startFolder = folder.path(); }
  HostMachine& machine() {
    if (!machine_) machine_ = std::make_unique<HostMachine>(settings, printer, "", hooks);
    return *machine_;
  }

  testing::TempFolder folder;
  HostSettings settings;
  MachineHooks hooks;
  MemoryPrinter printer;

 private:
  std::unique_ptr<HostMachine> machine_;
};

}  // namespace vortan
