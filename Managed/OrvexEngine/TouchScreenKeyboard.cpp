#include "Managed/OrvexEngine/TouchScreenKeyboard.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::TouchScreenKeyboard, kEngineImage, "OrvexEngine", "TouchScreenKeyboard") {
    c.field(ORVEX_FIELD(Internal, m_Ptr));
}
