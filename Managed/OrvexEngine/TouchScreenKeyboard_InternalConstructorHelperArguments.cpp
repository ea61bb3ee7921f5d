#include "Managed/OrvexEngine/TouchScreenKeyboard_InternalConstructorHelperArguments.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::TouchScreenKeyboard_InternalConstructorHelperArguments, kEngineImage, "OrvexEngine",
               "TouchScreenKeyboard_InternalConstructorHelperArguments") {
    c.field(ORVEX_FIELD(Public, keyboardType)).field(ORVEX_FIELD(Public, autocorrection)).field(ORVEX_FIELD(Public, multiline))
     .field(ORVEX_FIELD(Public, secure)).field(ORVEX_FIELD(Public, alert));
}
