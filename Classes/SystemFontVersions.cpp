// The system version flags that choose the device's font list, from the shell's OS-version
// table; installed when the library loads.
#include "Classes/ShellEngine.h"
#include "Runtime/Text/SystemFontTable.h"

namespace { namespace ORVEX_FILE_ID {

SystemVersionFlags ShellSystemVersion() {
    SystemVersionFlags flags;
    flags.atLeast42 = ShellOSVersionAtLeast(kOSVersion42);
    flags.atLeast50 = ShellOSVersionAtLeast(kOSVersion50);
    flags.atLeast60 = ShellOSVersionAtLeast(kOSVersion60);
    flags.atLeast70 = ShellOSVersionAtLeast(kOSVersion70);
    flags.atLeast80 = ShellOSVersionAtLeast(kOSVersion80);
    return flags;
}

const bool s_Installed = (SetSystemVersionSource(&ShellSystemVersion), true);

}}  // namespace ::ORVEX_FILE_ID
