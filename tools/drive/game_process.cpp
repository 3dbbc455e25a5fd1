/*
 * Forks a child process that holds the `Player`, and talks to it over a socket pair in text
 * messages that end with a zero byte. For each command the parent sends one message and blocks
 * until one answer comes back, which holds either the game's clock or the reason of a failure.
 * Quitting closes the parent's writing half: the child then takes its player down, answers a last
 * time and exits. A failure ends the child's loop as well, so a process takes no more commands
 * after it.
 */
#include "drive/game_process.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "drive/arguments.h"
#include "engine/time/clock.h"

namespace pelmora::drive {
namespace {

// An answer is one of these marks, then the game's clock or the reason.
constexpr char kDone = '+';
constexpr char kFailed = '-';

// A message ends with a zero byte.
void Send(int channel, const std::string& message) { send(channel, message.c_str(), message.size() + 1, MSG_NOSIGNAL); }

// Reads a byte at a time so as not to take the start of the message after this one. The end of the
// stream, or a read error, gives nothing, even if part of a message had come.
std::optional<std::string> Receive(int channel) {
  std::string message;
  for (char byte = 0; read(channel, &byte, 1) == 1; message += byte) {
    if (byte == 0) return message;
  }
  return std::nullopt;
}

// The game's output is flushed first, so that it appears before the parent goes on to print its
// own.
void AnswerDone(int channel) {
  std::fflush(stdout);
  Send(channel, kDone + Clock::UtcNow().ToIso());
}

// The child's whole life. It quits when the other side stops writing.
void Serve(int channel, const PlayerOptions& options) {
  try {
    {
      // The inner scope destroys the player before the last check, so that failures contained
      // while the game shuts down are reported too.
      Player player(options);
      while (const std::optional<std::string> command = Receive(channel)) {
        player.Run(*command);
        AnswerDone(channel);
      }
    }
    FailOnContained();
    AnswerDone(channel);
  } catch (const std::exception& failure) {
    std::fflush(stdout);
    Send(channel, kFailed + std::string(failure.what()));
  }
}

}  // namespace

GameProcess::GameProcess(const PlayerOptions& options) : clockTime(options.app.runtime.clock.value_or(DateTime())) {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) Fail("no channel to the game: {}", std::strerror(errno));
  // Text still in the buffer would be copied by the fork and printed by both processes.
  std::fflush(stdout);
  child = fork();
  if (child < 0) Fail("no process for the game: {}", std::strerror(errno));
  if (child == 0) {
    // The child's own copy of the parent's end would otherwise keep the stream open after the
    // parent has gone, and `Receive` would wait for good.
    close(ends[0]);
    // Or its exit would wind back a script that is read from standard input.
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    Serve(ends[1], options);
    // Leaves without unwinding the stack, so the locals of the callers, which belong to the
    // parent's run, are not destroyed a second time here.
    std::exit(EXIT_SUCCESS);
  }
  // With this copy closed, the child's death ends the stream and wakes a parent that waits in
  // `Receive`.
  close(ends[1]);
  channel = ends[0];
}

GameProcess::~GameProcess() {
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  close(channel);
}

void GameProcess::Run(const std::string& command) {
  Send(channel, command);
  AwaitAnswer();
}

// Only the writing half is shut, because the child's last answer still has to be read.
void GameProcess::Quit() {
  shutdown(channel, SHUT_WR);
  AwaitAnswer();
  AwaitExit();
}

void GameProcess::AwaitAnswer() {
  const std::optional<std::string> answer = Receive(channel);
  if (!answer) {
    // A crash or a bad exit status is thrown from here, as the better reason. The line below is
    // reached only after an exit with status 0.
    AwaitExit();
    Fail("the game ended without an answer");
  }
  if (answer->starts_with(kFailed)) Fail("{}", answer->substr(1));
  // Drops the mark in front. A time that cannot be parsed leaves the clock as it was.
  clockTime = DateTime::ParseIso(answer->substr(1)).value_or(clockTime);
}

void GameProcess::AwaitExit() {
  int status = 0;
  // The id is cleared as the process is reaped, so that the destructor cannot signal another
  // process that has since been given the same number.
  waitpid(std::exchange(child, 0), &status, 0);
  if (WIFSIGNALED(status)) Fail("the game crashed: {}", strsignal(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0) Fail("the game exited with status {}", WEXITSTATUS(status));
}

}  // namespace pelmora::drive
