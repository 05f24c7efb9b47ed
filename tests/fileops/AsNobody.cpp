/*
 * Runs a registered function in a second process under another user id and brings its text back.
 * Registrations fill one name-to-step map during static initialization, so the restarted program
 * holds the same steps as the one that starts it. RunAsNobody passes the step name and arguments
 * through two environment variables; in the child, StepRunner finds them, calls the step, writes
 * the answer to descriptor 3 and exits before any test. The parent reads that pipe to its end,
 * then waits for the exit status, which decides whether the text counts.
 */
#include "AsNobody.h"

#include "support/TempTree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

extern char** environ;

namespace duovex::test {

namespace {

constexpr int ResultFd = 3;
const char* const StepVariable = "DUOVEX_NOBODY_STEP";
const char* const ArgsVariable = "DUOVEX_NOBODY_ARGS";

// A function-local static is built on first use, so a registration from another file's static
// initializer finds the map ready whatever the initialization order.
std::map<std::string, NobodyStep>& Steps() {
  static std::map<std::string, NobodyStep> steps;
  return steps;
}

// Undoes the joining in RunAsNobody: "a\n\nb\n" gives "a", "" and "b", since the last newline ends
// a line and starts none. An argument that holds a newline would arrive as two.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// In the process started by RunAsNobody: runs the step before any test and ends the process.
class StepRunner : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    const char* step = std::getenv(StepVariable);
    if (!step) return;
    const char* args = std::getenv(ArgsVariable);
    auto it = Steps().find(step);
    std::string result =
        it == Steps().end() ? "no such step" : it->second(SplitLines(args ? args : ""));
    std::size_t done = 0;
    // A pipe may take only part of a long answer, so the rest is sent until done reaches the size.
    while (done < result.size()) {
      ssize_t n = ::write(ResultFd, result.data() + done, result.size() - done);
      if (n <= 0) std::_Exit(2);
      done += static_cast<std::size_t>(n);
    }
    std::_Exit(0);
  }
};

[[maybe_unused]] const bool RunnerInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new StepRunner);
  return true;
}();

// Whether others may reach and run the file at path: every folder above it passable.
bool OthersCanRun(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || (st.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
    return false;
  // For /a/b/prog this checks /a/b, then /a; the root itself is not checked.
  for (std::size_t slash = path.find_last_of('/'); slash != std::string::npos && slash > 0;
       slash = path.find_last_of('/', slash - 1)) {
    if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
  }
  return true;
}

std::string CopyToTemporaryFolder(const std::string& path) {
  static TempTree folder;
  std::string copy = folder.Path("test-program");
  std::ifstream in(path, std::ios::binary);
  std::ofstream out(copy, std::ios::binary);
  out << in.rdbuf();
  out.close();
  // Checked after the close so that a failed flush counts too; an unreadable source also fails, as
  // inserting no characters sets failbit.
  if (!out) return {};
  ::chmod(folder.Root().c_str(), 0755);
  ::chmod(copy.c_str(), 0755);
  return copy;
}

// This program, or a copy of it where the other user can't reach the build folder.
std::string ExecutableForNobody() {
  static const std::string executable = [] {
    char self[4096];
    ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) return std::string();
    std::string path(self, static_cast<std::size_t>(len));
    return OthersCanRun(path) ? path : CopyToTemporaryFolder(path);
  }();
  return executable;
}

}  // namespace

NobodyStepRegistration::NobodyStepRegistration(const std::string& name, NobodyStep step) {
  Steps()[name] = std::move(step);
}

std::string NobodyUnavailable() {
  if (::geteuid() != 0)
    return "permission cases need root to run a step as user 65534; not run here";
  if (::access("/usr/bin/setpriv", X_OK) != 0)
    return "permission cases need /usr/bin/setpriv; not run here";
  return {};
}

std::optional<std::string> RunAsNobody(const std::string& step,
                                       const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& a : args) joined += a + "\n";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(StepVariable) + "=" + step);
  env.push_back(std::string(ArgsVariable) + "=" + joined);
  // Pointers are taken only once env is complete, because growing the vector could move the
  // strings they point into.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string self = ExecutableForNobody();
  if (self.empty()) return std::nullopt;
  std::vector<std::string> argv = {
      "/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", self,
      "--gtest_filter=-*"};
  std::vector<char*> argp;
  for (std::string& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);

  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);  // may be ResultFd itself
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ResultFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  std::string output;
  // With the parent's write end closed, read reports the end once the child is gone. Reading
  // before waitpid also keeps an answer larger than the pipe from blocking both processes.
  if (spawned == 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
  }
  ::close(pipeFds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

void OpenForNobody(const std::string& folder) {
  struct stat info;
  // Adds bits and removes none: 0700 becomes 0755, and 02770 becomes 02775.
  if (::stat(folder.c_str(), &info) == 0) ::chmod(folder.c_str(), (info.st_mode & 07777) | 0755);
}

}  // namespace duovex::test
