/*
 * Registers the finger list interface with the script runtime. Script code sees it as a type
 * nested in TouchGestures, although in C++ it stands directly in the namespace.
 */
#include "Managed/Plugins/IFingerList.h"

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

ORVEX_REGISTER(Plugins::IFingerList, Plugins::kPluginsImage, "", "IFingerList") {
    // Enumeration comes from the implemented interface, so only the list's own methods are named
    // below.
    c.nestedIn<Plugins::TouchGestures>()
     .implements<System::Collections::Generic::IEnumerable<ScriptRef<Plugins::Finger>>>()
     .method(ORVEX_INTERFACE_METHOD(get_Item), {"index"}).method(ORVEX_INTERFACE_METHOD(get_Count))
     .method(ORVEX_INTERFACE_METHOD(AveragePosition)).method(ORVEX_INTERFACE_METHOD(AverageStartPosition))
     .method(ORVEX_INTERFACE_METHOD(AverageDistanceFromStart)).method(ORVEX_INTERFACE_METHOD(GetOldest));
}
