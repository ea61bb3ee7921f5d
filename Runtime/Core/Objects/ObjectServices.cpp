/*
 * Keeps one process-wide pointer per service interface, which the setters overwrite and the
 * getters hand back as it stands, null included.
 */
#include "Runtime/Core/Objects/ObjectServices.h"

namespace { namespace ORVEX_FILE_ID {
// Plain pointers without a lock: set them before other threads call the getters.
IPersistentObjects* s_PersistentObjects = nullptr;
IScriptingObjects* s_ScriptingObjects = nullptr;
IScriptComponents* s_ScriptComponents = nullptr;
}}  // namespace ::ORVEX_FILE_ID

IPersistentObjects* GetIPersistentObjects() { return ORVEX_FILE_ID::s_PersistentObjects; }
// The implementation replaced is not deleted; its installer still owns it.
void SetIPersistentObjects(IPersistentObjects* services) { ORVEX_FILE_ID::s_PersistentObjects = services; }
IScriptingObjects* GetIScriptingObjects() { return ORVEX_FILE_ID::s_ScriptingObjects; }
void SetIScriptingObjects(IScriptingObjects* services) { ORVEX_FILE_ID::s_ScriptingObjects = services; }
IScriptComponents* GetIScriptComponents() { return ORVEX_FILE_ID::s_ScriptComponents; }
void SetIScriptComponents(IScriptComponents* services) { ORVEX_FILE_ID::s_ScriptComponents = services; }
