// The engine's screen orientations (1 portrait, 2 upside down, 3 and 4 the landscapes, 5 auto-
// rotation) against the platform's interface orientations 1 to 4 and their mask bits.
#pragma once
#include <cstdint>

struct DeviceView;
struct DeviceTransform;

// The engine orientation of an interface orientation: 1..4 themselves, anything else 1.
int EngineOrientationFromInterface(int interfaceOrientation);
// The enabled-orientation bit (1, 2, 4, 8) of an interface orientation; anything else 1.
int OrientationEnableBit(int interfaceOrientation);
// The interface orientation of an engine orientation: 1..4 themselves, anything else 1.
int InterfaceOrientationFromEngine(int orientation);
// The supported-orientations mask of an engine orientation: 1..4 give 2, 4, 8, 16; else 2.
uint32_t SupportedOrientationMask(int orientation);
// The rotation of an orientation: 2 by pi, 3 by +pi/2, 4 by -pi/2, anything else none.
DeviceTransform OrientationTransform(int orientation);

// Gives the view the rotation of the orientation and the bounds that keep it covering the
// same screen area.
void OrvexApplyRotation(DeviceView* view, int orientation);
