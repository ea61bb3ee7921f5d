// Feeds the script runtime's host entries from the device layer: the clocks, seeds and GUIDs,
// the wall clock (the start time plus the device's time), the application's folders and the
// environment's texts, so that a headless run answers the same every time.
#pragma once

void InstallDeviceScriptHost();
