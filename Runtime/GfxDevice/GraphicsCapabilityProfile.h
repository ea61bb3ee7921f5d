// Without a device (the data builder) shaders are built against a capability profile: the
// renderer kind their program texts are checked for and the capabilities the checks read. A
// device, once made, takes its place.
#pragma once

struct GraphicsCaps;

// The renderer kind that accepts every program text; no device has it. Programs are not made
// for it, only kept, so data built under it serves every device.
constexpr int kGfxRendererAnyDevice = 4;

// Installs the profile: the renderer kind, and the capabilities copied into the process-wide
// record. The profile stays until cleared.
void SetGraphicsCapabilityProfile(int renderer, const GraphicsCaps& caps);
void ClearGraphicsCapabilityProfile();
// The device's renderer kind, else the profile's, else 0 (nothing to build programs for).
int GetActiveGfxRenderer();
