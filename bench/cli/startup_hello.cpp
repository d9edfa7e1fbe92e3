// The yardstick of the runner's start-up: a C++ program that starts, writes
// a line through iostreams and ends, linked as the program is (the C++
// runtime linked in, libm), without the program's own code. What
// `kestravo run` takes beyond it is the runner's own start-up and its work
// (bench/time_process.py --hello).
#include <iostream>

int main() {
  std::cout << "hello\n";
  return 0;
}
