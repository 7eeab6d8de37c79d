/*
 * Runs the on-screen keyboard as a child process, whose running state is the only record of
 * whether the keyboard is open.
 */
#include "boardgames/menus/TouchKeyboard.h"

#include <unistd.h>

#include "platform/process/ChildProcess.h"

namespace boardgames {

OnboardKeyboard::OnboardKeyboard() : process(std::make_unique<ChildProcess>()) {}

OnboardKeyboard::~OnboardKeyboard() {
  if (process->isRunning()) process->end(500);
}

void OnboardKeyboard::open() {
  // Does nothing if the keyboard already runs or the program cannot be executed.
  if (process->isRunning() || access(kProgram, X_OK) != 0) return;
  process->reset();
  process->start(kProgram, {});
}

void OnboardKeyboard::close() {
  if (process->isRunning()) process->end(500);
}

bool OnboardKeyboard::isOpen() { return process->isRunning(); }

}  // namespace boardgames
