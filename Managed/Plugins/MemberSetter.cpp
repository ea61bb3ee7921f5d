/*
 * Registers the delegate type that MemberMap binds to CallSetter or WriteField.
 */
#include "Managed/Plugins/MemberSetter.h"

#include "Managed/Plugins/PluginsImage.h"

ORVEX_REGISTER(Plugins::MemberSetter, Plugins::kPluginsImage, "", "MemberSetter") {}
