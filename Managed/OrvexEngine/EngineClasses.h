// The engine's managed reference classes that do not wrap an engine object. Their members come
// with the managed API of each class.
#pragma once
#include "Managed/OrvexEngine/NativeStateHandle.h"

namespace OrvexEngine {

// The name under which game code compares animation states; the members are the handle base's.
class TrackedReference : public NativeStateHandle { ORVEX_SCRIPT_CLASS(TrackedReference); };
class DetailPrototype : public ScriptObject { ORVEX_SCRIPT_CLASS(DetailPrototype); };
class TreePrototype : public ScriptObject { ORVEX_SCRIPT_CLASS(TreePrototype); };
class SplatPrototype : public ScriptObject { ORVEX_SCRIPT_CLASS(SplatPrototype); };
class CachedFile : public ScriptObject { ORVEX_SCRIPT_CLASS(CachedFile); };
class ProceduralPropertyDescription : public ScriptObject { ORVEX_SCRIPT_CLASS(ProceduralPropertyDescription); };

}  // namespace OrvexEngine
