// The process-wide handler for exceptions nobody caught: logs the exception and the call
// stack to the system log, then hands over to the handler that was installed before.
#pragma once

// Installs the logging handler once, keeping the previous one.
void InstallUncaughtExceptionHandler();
// Ends the process at once, abnormally, with no clean-up (through ShellTrap).
[[noreturn]] void OrvexTrap();
