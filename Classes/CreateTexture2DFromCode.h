// A new, empty Texture2D made by engine code rather than loaded: it has an instance ID, its
// defaults and a finished load.
#pragma once
#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Objects/ObjectDefines.h"

class Texture2D;

Texture2D* CreateTexture2DFromCode(int awakeMode = kAwakeFromInstantiate, MemoryLabel label = kMemTexture);
