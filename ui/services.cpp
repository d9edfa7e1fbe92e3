/*
 * Each scope saves the thread's previous pointer and puts it back, so nested scopes must end
 * innermost first.
 */
#include "ui/services.h"

namespace {

thread_local Services* scoped = nullptr;

}  // namespace

Services& ProgramServices() {
  static Services services;
  return services;
}

Services& CurrentServices() { return scoped ? *scoped : ProgramServices(); }

ServicesScope::ServicesScope(Services& services) : outer_(scoped) { scoped = &services; }

ServicesScope::~ServicesScope() { scoped = outer_; }
