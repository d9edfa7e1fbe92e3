#include <cstdio>

int main() {
  std::printf("Kestravo %s\n", KESTRAVO_VERSION);
  return 0;
}
