// The floor of a headless start: a C++ program built as the program is that
// prints one line and ends.
#include <iostream>

int main() {
  std::cout << "hello\n";
  return 0;
}
