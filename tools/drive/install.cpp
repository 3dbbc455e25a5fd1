/*
 * Takes one script command at a time and either changes the install itself or passes the command
 * to the game process, which is created when first needed. `options` describes the next process,
 * not the running one, so whatever changes it quits the process first. When a process ends, its
 * clock, and a seed moved on by one if the game was started, go back into `options`. Commands
 * marked as lasting are kept and replayed into each new process before anything else.
 */
#include "drive/install.h"

#include "classic/front_end.h"
#include "drive/arguments.h"
#include "drive/vocabulary.h"
#include "engine/storage/files.h"

namespace pelmora::drive {

void Install::Run(const std::string& command) {
  if (command == "quit") return Quit();
  if (command == "kill") return EndProcess();
  if (command == "wipe") return Wipe();
  if (command.starts_with("install ")) return SwitchTo(command.substr(command.find(' ') + 1));
  // Cuts off the nine letters of the word itself, which leaves either nothing or a space and a
  // name.
  if (command == "front-end" || command.starts_with("front-end ")) return ChooseFrontEnd(command.substr(9));
  if (command.starts_with("seed ")) return Reseed(command.substr(5));
  // A second start means a restart. `Quit` also clears `isStarted`, and the command then goes to a
  // new process.
  if (command == "start" && isStarted) Quit();

  Arguments arguments(command);
  const bool isLasting = Word<Command>::Read(arguments).isLasting;
  Process().Run(command);
  // Kept only after it has succeeded, so a failed command is not replayed. Adding it earlier would
  // also run it twice in a new process, once from the list and once as itself.
  if (isLasting) lasting.push_back(command);
  if (command == "start") isStarted = true;
}

void Install::Quit() {
  if (process) process->Quit();
  EndProcess();
}

void Install::Wipe() {
  // The game must have ended before its files are deleted, or it could write them again.
  Quit();
  for (const std::filesystem::path& file : Files::List(options.app.runtime.dataFolder)) {
    if (file.filename().string().starts_with("saves.")) Files::Delete(file);
  }
}

void Install::SwitchTo(const std::string& name) {
  // The name is checked before the quit, so a bad one leaves the running game alone. Starting from
  // `firstFolder` keeps installs side by side: going from "a" to "b" gives installs/b, not a
  // folder within a.
  const std::optional<std::filesystem::path> folder = Files::Inside(firstFolder / "installs", name);
  if (!folder) throw std::invalid_argument("an install needs a plain name");
  Quit();
  options.app.runtime.dataFolder = *folder;
  options.backendFile = firstFolder / "backend.db";
}

void Install::ChooseFrontEnd(const std::string& part) {
  Quit();
  const size_t start = part.find_first_not_of(' ');
  // From " board" the name read is "board"; with no name, the parser gets an empty text.
  options.app.frontEnd = ParseFrontEnd(start == std::string::npos ? "" : part.substr(start));
}

void Install::Reseed(const std::string& number) {
  Quit();
  options.app.runtime.seed = Arguments(number).Integer();
}

GameProcess& Install::Process() {
  if (process) return *process;
  process.emplace(options);
  for (const std::string& command : lasting) process->Run(command);
  return *process;
}

void Install::EndProcess() {
  if (!process) return;
  RuntimeOptions& runtime = options.app.runtime;
  // Must come before the reset, which destroys the process and the clock with it.
  runtime.clock = process->ClockTime();
  // No two starts of a real game draw the same numbers.
  if (std::exchange(isStarted, false) && runtime.seed) ++*runtime.seed;
  // After a quit the child has already been reaped; otherwise the destructor kills it here.
  process.reset();
}

}  // namespace pelmora::drive
