#include "core/output_file.hpp"

#include "core/work_file.hpp"

namespace vortan {

int WriteWholeFile(Machine& m, const std::string& name, std::string_view bytes) {
  const WorkFile file{name, name + "$$", ""};
  try {
    OpenWorkFile(m, file);
    m.WriteText(1, std::string(bytes));
    CommitWorkFile(m, file, false);
  } catch (const MachineError& e) {
    DiscardWorkFile(m, file);
    return e.number;
  }
  return 0;
}

}  // namespace vortan
