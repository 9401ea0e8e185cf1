#include "files/jpeg_reader.hpp"

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstring>

#include "core/error_numbers.hpp"
#include "files/exif_orientation.hpp"
#include "files/picture_budget.hpp"

namespace vortan {

namespace {

constexpr std::size_t kBlockBytes = 64 << 10;
constexpr int kGridSide = 180;

// libjpeg is C: its failures come back by longjmp to the decoding function,
// whose own locals are all plain data.
struct JpegFailure {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  int code;
};

[[noreturn]] void Fail(j_common_ptr cinfo, int code) {
  auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
  failure->code = code;
  std::longjmp(failure->jump, 1);
}

void ErrorExit(j_common_ptr cinfo) {
  const int m = cinfo->err->msg_code;
  Fail(cinfo, m == JERR_OUT_OF_MEMORY || m == JERR_NO_BACKING_STORE || m == JERR_TFILE_CREATE
                  ? kOutOfMemory
                  : kBadPcxFormat);
}

void Silent(j_common_ptr) {}

// A scan that refines what earlier scans have already refined comes only
// from a file made to keep the decoder busy: a scan bomb.
void Warned(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_BOGUS_PROGRESSION) Fail(cinfo, kOutOfMemory);
}

// Called often while scans are read: a file of too many scans is a bomb.
void WatchScans(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans)
    Fail(cinfo, kOutOfMemory);
}

struct Source {
  jpeg_source_mgr pub;
  Machine* machine;
  std::string* block;
  std::size_t taken;  // bytes of the file so far
};

void InitSource(j_decompress_ptr) {}

// The next block of the file; the file ending before the picture does is a
// damaged picture, and more of it than a picture file may have is refused.
boolean FillInput(j_decompress_ptr cinfo) {
  auto* src = reinterpret_cast<Source*>(cinfo->src);
  int failure = 0;
  try {
    *src->block = src->machine->ReadUpTo(1, kBlockBytes);
  } catch (const MachineError& e) {
    failure = e.number;
  } catch (...) {
    failure = kOutOfMemory;
  }
  if (failure != 0) Fail(reinterpret_cast<j_common_ptr>(cinfo), failure);
  if (src->block->empty()) Fail(reinterpret_cast<j_common_ptr>(cinfo), kBadPcxFormat);
  src->taken += src->block->size();
  if (src->taken > kMaxPictureFileBytes) Fail(reinterpret_cast<j_common_ptr>(cinfo), kOutOfMemory);
  src->pub.next_input_byte = reinterpret_cast<const JOCTET*>(src->block->data());
  src->pub.bytes_in_buffer = src->block->size();
  return TRUE;
}

void SkipInput(j_decompress_ptr cinfo, long count) {
  auto* src = reinterpret_cast<Source*>(cinfo->src);
  while (count > static_cast<long>(src->pub.bytes_in_buffer)) {
    count -= static_cast<long>(src->pub.bytes_in_buffer);
    FillInput(cinfo);
  }
  if (count > 0) {
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= static_cast<std::size_t>(count);
  }
}

void TermSource(j_decompress_ptr) {}

// The orientation the first EXIF segment holds.
int OrientationOf(const jpeg_decompress_struct& cinfo) {
  for (jpeg_saved_marker_ptr m = cinfo.marker_list; m != nullptr; m = m->next) {
    if (m->marker != JPEG_APP0 + 1 || m->data_length < 6 || std::memcmp(m->data, "Exif\0\0", 6) != 0)
      continue;
    std::string segment("\xFF\xD8\xFF\xE1", 4);
    segment += static_cast<char>((m->data_length + 2) >> 8);
    segment += static_cast<char>((m->data_length + 2) & 0xFF);
    segment.append(reinterpret_cast<const char*>(m->data), m->data_length);
    return JpegOrientation(segment);
  }
  return 1;
}

int Ceil(JDIMENSION side, int denominator) {
  return static_cast<int>((side + static_cast<JDIMENSION>(denominator) - 1) /
                          static_cast<JDIMENSION>(denominator));
}

// The bytes of the whole-picture coefficient buffers that a picture of more
// than one scan needs at full size, whatever the scale.
std::uint64_t CoefficientBytes(const jpeg_decompress_struct& cinfo) {
  if (!cinfo.progressive_mode && cinfo.comps_in_scan >= cinfo.num_components) return 0;
  std::uint64_t bytes = 0;
  for (int c = 0; c < cinfo.num_components; ++c) {
    const jpeg_component_info& comp = cinfo.comp_info[c];
    const auto h = static_cast<std::uint64_t>(comp.h_samp_factor),
               v = static_cast<std::uint64_t>(comp.v_samp_factor);
    const std::uint64_t across = (comp.width_in_blocks + h - 1) / h * h;
    const std::uint64_t down = (comp.height_in_blocks + v - 1) / v * v;
    bytes += across * down * sizeof(JBLOCK);
  }
  return bytes;
}

// Photoshop stores CMYK inverted (0 is full ink).
void CmykToRgb(JSAMPLE* row, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x) {
    const JSAMPLE* p = row + x * 4;
    const unsigned c = p[0], m = p[1], y = p[2], k = p[3];
    auto channel = [&](unsigned ink) {
      return static_cast<JSAMPLE>(inverted ? ink * k / 255 : (255 - ink) * (255 - k) / 255);
    };
    JSAMPLE* out = row + x * 3;
    const JSAMPLE r = channel(c), g = channel(m), b = channel(y);
    out[0] = r;
    out[1] = g;
    out[2] = b;
  }
}

int Decode(Machine& m, std::string& block, CellFitter& fitted, JpegScale scale) {
  jpeg_decompress_struct cinfo;
  JpegFailure failure;
  jpeg_progress_mgr progress;
  Source source;
  cinfo.err = jpeg_std_error(&failure.pub);
  failure.pub.error_exit = ErrorExit;
  failure.pub.output_message = Silent;
  failure.pub.emit_message = Warned;
  failure.code = 0;
  if (setjmp(failure.jump) != 0) {
    jpeg_destroy_decompress(&cinfo);
    return failure.code;
  }
  jpeg_create_decompress(&cinfo);
  progress.progress_monitor = WatchScans;
  cinfo.progress = &progress;
  source.pub.init_source = InitSource;
  source.pub.fill_input_buffer = FillInput;
  source.pub.skip_input_data = SkipInput;
  source.pub.resync_to_restart = jpeg_resync_to_restart;
  source.pub.term_source = TermSource;
  source.pub.bytes_in_buffer = 0;
  source.pub.next_input_byte = nullptr;
  source.machine = &m;
  source.block = &block;
  source.taken = 0;
  cinfo.src = &source.pub;
  jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&cinfo, TRUE);

  if (static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height > kMaxJpegPixels)
    Fail(reinterpret_cast<j_common_ptr>(&cinfo), kOutOfMemory);
  const int orientation = OrientationOf(cinfo);
  const bool turned = orientation >= 5;
  const PictureSize stored{static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
  const PictureSize upright = turned ? PictureSize{stored.height, stored.width} : stored;
  const PictureSize cells = FittedCells(upright);
  const PictureSize storedCells = turned ? PictureSize{cells.height, cells.width} : cells;
  int denominator = 1;
  if (scale == JpegScale::kSmallest && (upright.width > kGridSide || upright.height > kGridSide)) {
    for (int d : {8, 4, 2}) {
      if (Ceil(cinfo.image_width, d) >= 2 * storedCells.width &&
          Ceil(cinfo.image_height, d) >= 2 * storedCells.height) {
        denominator = d;
        break;
      }
    }
  }
  cinfo.scale_num = 1;
  cinfo.scale_denom = static_cast<unsigned>(denominator);
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : cinfo.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_calc_output_dimensions(&cinfo);
  const std::uint64_t rowBytes = static_cast<std::uint64_t>(cinfo.output_width) * cinfo.output_components;
  const std::uint64_t needed = CoefficientBytes(cinfo) + rowBytes * cinfo.rec_outbuf_height;
  if (needed > kPictureBudgetBytes) Fail(reinterpret_cast<j_common_ptr>(&cinfo), kOutOfMemory);
  cinfo.mem->max_memory_to_use = static_cast<long>(kPictureBudgetBytes);

  jpeg_start_decompress(&cinfo);
  fitted = CellFitter({static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height)},
                      orientation, cells);
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              static_cast<JDIMENSION>(rowBytes), 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    const auto y = static_cast<int>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, row, 1);
    int channels = cinfo.output_components;
    if (cmyk) {
      CmykToRgb(row[0], cinfo.output_width, cinfo.saw_Adobe_marker);
      channels = 3;
    }
    fitted.AddRow(y, row[0], channels);
  }
  // The rest of the file is not needed: a missing end marker loses nothing.
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

}  // namespace

Outcome ReadJpeg(Machine& m, const std::string& name, CellFitter& fitted, JpegScale scale) {
  try {
    m.OpenBinary(name, 1);
  } catch (const MachineError& e) {
    return OutcomeOf(e.number);
  }
  std::string block;
  const int code = Decode(m, block, fitted, scale);
  try {
    m.CloseFile(1);
  } catch (const MachineError&) {
  }
  return OutcomeOf(code);
}

}  // namespace vortan
