#pragma once

#include "core/app.hpp"

namespace vortan {

// "?": lists the base names of the design, auto or PCX files of a folder
// or a drive over the design frame, page by page, until Esc.
void FileList(App& app);

}  // namespace vortan
