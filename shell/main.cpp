#include <cstdio>

#include "shell/startup.h"
#include "ui/settings.h"

int main() {
  StartupFiles files;
  std::string message, detail;
  if (!PrepareStartup(CurrentSettings(), files, &message, &detail)) {
    std::printf("%s\n", message.c_str());
    if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
    return 0;
  }
  std::printf("Kestravo %s\n", KESTRAVO_VERSION);
  return 0;
}
