/*
 * Calls the engine library's anchor, so linking this one needs both.
 */
#include "Tools/DataBuilder/DataBuilderLibrary.h"

#include "Runtime/EngineLibrary.h"

int OrvexDataBuilderAnchor() { return OrvexEngineAnchor() + 1; }
