/*
 * Builds the per-finger part of a recognizer set and registers the class. ctor allocates the array
 * and fills it at once, so perFinger has no empty slot afterwards; the global recognizers are left
 * for others to assign.
 */
#include "Managed/Plugins/RecognizerSet.h"

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerRecognizerSet.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void RecognizerSet::ctor(int32_t fingerCount) {
    perFinger = FingerSets::Create(fingerCount);
    // Each finger gets an object of its own: a count of 2 fills slots 0 and 1, and with 0 the loop
    // does not run.
    for (int32_t i = 0; i < fingerCount; ++i) perFinger->Set(i, New<FingerRecognizerSet>());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::RecognizerSet, Plugins::kPluginsImage, "", "RecognizerSet") {
    c.field(ORVEX_FIELD(Private, perFinger))
     .field(ORVEX_FIELD(Public, longPress)).field(ORVEX_FIELD(Public, drag)).field(ORVEX_FIELD(Public, tap))
     .field(ORVEX_FIELD(Public, swipe)).field(ORVEX_FIELD(Public, pinch)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, twoFingerLongPress)).field(ORVEX_FIELD(Public, twoFingerDrag))
     .field(ORVEX_FIELD(Public, twoFingerTap)).field(ORVEX_FIELD(Public, twoFingerSwipe))
     .ctor(ORVEX_METHOD(Public, ctor), {"fingerCount"})
     .method(ORVEX_METHOD(Public, get_perFinger));
}
