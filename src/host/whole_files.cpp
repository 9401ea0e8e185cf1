#include "host/whole_files.hpp"

#include <set>

#include "host/output_work.hpp"

namespace vortan {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace

Outcome WriteFilesWhole(const std::vector<OutputFile>& files, LinkAtName links) {
  PrepareOutputWrites();
  struct Pending {
    std::string target, work;
  };
  std::vector<Pending> written;
  auto discard = [&written](std::size_t from) {
    for (std::size_t i = from; i < written.size(); ++i) RemoveWorkFile(written[i].work);
  };
  for (const OutputFile& file : files) {
    Pending p{links == LinkAtName::kFollow ? OutputTarget(file.path) : file.path, ""};
    p.work = p.target + ".vortan-work";
    // One left by a run that ended on the way.
    RemoveWorkFile(p.work);
    if (!WriteWorkFile(p.work, p.target, file)) {
      written.push_back(p);
      discard(0);
      return Failure{0, file.path};
    }
    written.push_back(p);
  }
  std::set<std::string> folders;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (!PutWorkInPlace(written[i].work, written[i].target)) {
      discard(i);
      return Failure{0, files[i].path};
    }
    folders.insert(FolderOf(written[i].target));
  }
  for (const std::string& folder : folders) {
    if (!SyncOutputFolder(folder)) return Failure{0, files.back().path};
  }
  return Done{};
}

}  // namespace vortan
