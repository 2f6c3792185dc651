// Lines typed or piped into a method run, read from a file descriptor as prompts need them.
#pragma once
#include "host/scripted_user.h"

namespace qz::host {

// Lines of a file descriptor, read as they come, with a wait that can end at a given time: once that
// time has come, what has arrived is still looked at once, without waiting, before the read answers
// Timeout. A line ends at LF, CR LF or a lone CR (a CR ends its line at once; an LF that comes right
// after it, in the same read or a later one, is part of that end) and holds at most
// ScriptedUser::kMostLineBytes bytes before its end; a longer one answers TooLong with its start. A
// byte on `interrupts` (when not -1) is an interrupt.
LineSource DescriptorLines(int fd, int interrupts = -1);

// Takes every byte waiting on the interrupt pipe `interrupts`: true when there was one.
bool TakeInterrupts(int interrupts);

}  // namespace qz::host
