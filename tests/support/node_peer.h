#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/patience.h"

extern char** environ;

namespace pelmora {

// A Node program of tests/ serving on loopback, in a process of its own that ends with this object. It prints one
// line for each thing that happens to it, and "port N" once it listens.
class NodePeer {
 public:
  NodePeer(const std::string& script, std::vector<std::string> arguments) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for the peer");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<std::string> words{PELMORA_NODE, std::string(PELMORA_SOURCE_DIR "/tests/") + script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, PELMORA_NODE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed != 0) {
      close(pipe[0]);
      throw std::runtime_error("cannot start node");
    }
    reader = std::thread([this, from = pipe[0]] { Read(from); });
    if (!WaitFor("port ")) {
      Stop();
      reader.join();
      throw std::runtime_error("the peer did not start");
    }
    port = std::stoi(Lines("port ").front().substr(5));
  }
  ~NodePeer() {
    Stop();
    reader.join();
  }
  NodePeer(const NodePeer&) = delete;
  NodePeer& operator=(const NodePeer&) = delete;

  int Port() const { return port; }
  std::string Url(const std::string& scheme = "http") const { return scheme + "://127.0.0.1:" + std::to_string(port); }

  // The lines so far that start with `start`.
  std::vector<std::string> Lines(const std::string& start = {}) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [&start](const std::string& line) { return line.starts_with(start); });
    return found;
  }
  size_t Count(const std::string& start) const { return Lines(start).size(); }
  // Waits in real time for a line, without running the game.
  bool WaitFor(const std::string& start, size_t count = 1) const {
    return WaitInRealTime([] {}, [&] { return Count(start) >= count; });
  }

  // The server goes away at once, as a crash would take it.
  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  // Freezes the server, which then answers nothing and sends nothing, and lets it go on.
  void Freeze() const { kill(pid, SIGSTOP); }
  void Thaw() const { kill(pid, SIGCONT); }

 private:
  void Read(int from) {
    FILE* const stream = fdopen(from, "r");
    char* line = nullptr;
    size_t size = 0;
    ssize_t length = 0;
    while ((length = getline(&line, &size, stream)) > 0) {
      const std::lock_guard lock(mutex);
      lines.emplace_back(line, line[length - 1] == '\n' ? length - 1 : length);
    }
    free(line);
    fclose(stream);
  }

  pid_t pid = -1;
  int port = 0;
  std::thread reader;
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

}  // namespace pelmora
