/*
 * Registers the delegate type that MemberMap binds to CallGetter or ReadField.
 */
#include "Managed/Plugins/MemberGetter.h"

#include "Managed/Plugins/PluginsImage.h"

ORVEX_REGISTER(Plugins::MemberGetter, Plugins::kPluginsImage, "", "MemberGetter") {}
