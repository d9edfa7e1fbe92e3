/*
 * Holds the shared settings, built with their defaults on the first call.
 */
#include "ui/settings.h"

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}
