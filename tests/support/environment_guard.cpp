// Stands in front of the C library's functions that write the environment, for the whole of the program that links
// it: once a second thread exists, any thread may be reading the environment, and a write beside a read can crash, so
// such a write ends the program with a line that names it.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Read without allocating, since this may run anywhere.
int ThreadCount() {
  const int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (file < 0) return 1;
  std::array<char, 4096> status{};
  const ssize_t size = read(file, status.data(), status.size() - 1);
  close(file);
  if (size <= 0) return 1;
  const char* const line = std::strstr(status.data(), "\nThreads:");
  return line ? static_cast<int>(std::strtol(line + std::strlen("\nThreads:"), nullptr, 10)) : 1;
}

void RefuseOnceThreaded(const char* call, const char* name) {
  if (const int threads = ThreadCount(); threads > 1) {
    std::fprintf(stderr, "error: %s(\"%s\") wrote the environment while %d threads ran\n", call, name ? name : "",
                 threads);
    std::abort();
  }
}

template <typename Function>
Function* Next(const char* name) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the loader gives back an untyped address.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int setenv(const char* name, const char* value, int replace) {
  RefuseOnceThreaded("setenv", name);
  static auto* const next = Next<int(const char*, const char*, int)>("setenv");
  return next(name, value, replace);
}

int unsetenv(const char* name) {
  RefuseOnceThreaded("unsetenv", name);
  static auto* const next = Next<int(const char*)>("unsetenv");
  return next(name);
}

int putenv(char* entry) {
  RefuseOnceThreaded("putenv", entry);
  static auto* const next = Next<int(char*)>("putenv");
  return next(entry);
}

int clearenv() {
  RefuseOnceThreaded("clearenv", nullptr);
  static auto* const next = Next<int()>("clearenv");
  return next();
}
}
