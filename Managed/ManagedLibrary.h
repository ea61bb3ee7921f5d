#pragma once
// Referenced by the player and tools so that the linker keeps the library.
int OrvexManagedAnchor();
