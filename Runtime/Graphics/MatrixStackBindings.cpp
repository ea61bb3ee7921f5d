// Internal calls of the managed GL class that save and restore the device matrices.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Graphics/MatrixStack.h"

ORVEX_INTERNAL_CALL("OrvexEngine.GL::PushMatrix", void, ()) { GLPushMatrix(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GL::PopMatrix", void, ()) { GLPopMatrix(); }
