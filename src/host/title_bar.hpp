#pragma once

#include <string>

namespace vortan {

// What a window's title bar shows: the program's title, or a notice in its
// place until its time is up. Times are the host's monotonic seconds.
class TitleBar {
 public:
  static constexpr double kNever = 1e300;

  void SetTitle(std::string title) { title_ = std::move(title); }
  void ShowNotice(std::string notice, double until) {
    notice_ = std::move(notice);
    noticeUntil_ = until;
  }
  const std::string& Shown(double now) const { return now < noticeUntil_ ? notice_ : title_; }
  // When the shown text changes by itself next.
  double NextChange(double now) const { return now < noticeUntil_ ? noticeUntil_ : kNever; }

 private:
  std::string title_ = "VORTAN";
  std::string notice_;
  double noticeUntil_ = -kNever;
};

}  // namespace vortan
