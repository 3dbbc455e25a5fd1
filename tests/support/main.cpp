// The game keeps process-wide state, so every test gets a process of its own: CTest starts one for each test, and
// when a filter given by hand matches several, this program starts itself once for each of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/system/environment.h"

namespace {

bool PassesAlone(const std::string& test) {
  std::fflush(nullptr);
  const std::string filter = "--gtest_filter=" + test;
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "pelmora-tests", filter.c_str(), "--gtest_brief=1", nullptr);
    _exit(1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

// Takes over once the filter has been applied, before the first test runs.
class OneProcessEach : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() <= 1) return;
    std::vector<std::string> failed;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *tests.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
        if (suite.GetTestInfo(t)->should_run() && !PassesAlone(name)) failed.push_back(name);
      }
    }
    for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", tests.test_to_run_count() - failed.size(), failed.size());
    std::fflush(nullptr);
    _exit(failed.empty() ? 0 : 1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  pelmora::Environment::PrepareForLibraries();
  // The loopback servers of the tests are reached directly, whatever proxy the machine names.
  setenv("no_proxy", "127.0.0.1", /*replace=*/1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
