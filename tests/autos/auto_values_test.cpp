#include "autos/auto_values.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(FormatAutoNumber, ThreeDigitsOrMoreAndNothingForZero) {
  const std::pair<int, std::string> cases[] = {
      {7, "007"},     {42, "042"},      {180, "180"}, {999, "999"},
      {1000, "1000"}, {32767, "32767"}, {0, ""},      {-5, ""},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatAutoNumber(n), text) << n;
}

TEST(AutoValueNumber, ReadLikeATypedNumber) {
  const std::pair<std::string, int> cases[] = {
      {"041", 41}, {"", 0},    {"abc", 0},     {" 1 2", 12},     {"12x3", 12},       {"-7", -7},
      {"2.5", 2},  {"3.5", 4}, {"1059", 1059}, {"99999", 32767}, {"-99999", -32768},
  };
  for (const auto& [text, n] : cases) EXPECT_EQ(AutoValueNumber(text), n) << text;
}

TEST(StepAutoValue, FormsWithTheStepOfAutoValue3) {
  struct Case {
    std::string form;
    int n;
    std::string step;
    std::string text;
  };
  const Case cases[] = {
      {"++", 41, "001", "042"}, {"--", 41, "001", "040"}, {"++", 999, "001", "+"}, {"--", 0, "001", "000"},
      {"*", 41, "002", "082"},  {"/", 41, "002", "020"},  {"%", 41, "002", "001"}, {"*", 41, "001", "000"},
      {"/", 41, "000", "000"},  {"%", 41, "", "000"},     {"*", 500, "002", "+"},  {"+", 41, "010", "051"},
      {"-", 41, "010", "031"},  {"+", 41, "001", "042"},  {"-", 5, "010", "000"},  {"+", 990, "010", "+"},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.autos.autoValues[3] = c.step;
    EXPECT_EQ(StepAutoValue(s.autos, c.form, c.n), c.text) << c.form << " " << c.n << " step " << c.step;
  }
}

}  // namespace
}  // namespace vortan
