// The recognizers of TouchGestures: made from the prefab holder's prefabs under the gesture
// object's nodes, by the serialized switches, and bridged to the static events.
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

// The prefab holder, the switches and the record of recognizers come with the recognizer set-up;
// until then no recognizer is made here and recognizers are added to the scene directly.
void TouchGestures::SetUpRecognizers() {}

}  // namespace Plugins
