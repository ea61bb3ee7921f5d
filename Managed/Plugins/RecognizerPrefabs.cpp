/*
 * Registers RecognizerPrefabs and its fields with the script runtime; the class has no logic of
 * its own here. The recognizer headers are included because RecognizerPrefabs.h only declares
 * those classes. A new prefab field has to be added both to the class and to this chain, or the
 * registration does not cover it.
 */
#include "Managed/Plugins/RecognizerPrefabs.h"

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"

ORVEX_REGISTER(Plugins::RecognizerPrefabs, Plugins::kPluginsImage, "", "RecognizerPrefabs") {
    c.field(ORVEX_FIELD(Public, fingerMotion)).field(ORVEX_FIELD(Public, fingerDrag)).field(ORVEX_FIELD(Public, fingerTap))
     .field(ORVEX_FIELD(Public, fingerSwipe)).field(ORVEX_FIELD(Public, fingerLongPress))
     .field(ORVEX_FIELD(Public, drag)).field(ORVEX_FIELD(Public, tap)).field(ORVEX_FIELD(Public, swipe))
     .field(ORVEX_FIELD(Public, longPress)).field(ORVEX_FIELD(Public, pinch)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, twoFingerDrag)).field(ORVEX_FIELD(Public, twoFingerTap))
     .field(ORVEX_FIELD(Public, twoFingerSwipe)).field(ORVEX_FIELD(Public, twoFingerLongPress));
}
