/*
 * Registers the set's five recognizer references as public fields; the recognizer headers are
 * included here because the set's own header only forward-declares those classes.
 */
#include "Managed/Plugins/FingerRecognizerSet.h"

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"

ORVEX_REGISTER(Plugins::FingerRecognizerSet, Plugins::kPluginsImage, "", "FingerRecognizerSet") {
    c.field(ORVEX_FIELD(Public, motion)).field(ORVEX_FIELD(Public, longPress)).field(ORVEX_FIELD(Public, drag))
     .field(ORVEX_FIELD(Public, tap)).field(ORVEX_FIELD(Public, swipe));
}
