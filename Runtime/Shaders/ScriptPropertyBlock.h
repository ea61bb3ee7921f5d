// The engine half of a managed MaterialPropertyBlock: a counted property block whose address the
// managed object keeps in its field "m_Ptr", made by its constructor and let go by its finaliser.
#pragma once

class MaterialPropertyBlock;
class ScriptObject;

void AttachScriptPropertyBlock(ScriptObject* managedBlock);
// Drops the managed object's reference; the block goes with its last one.
void ReleaseScriptPropertyBlock(ScriptObject* managedBlock);
// Null for a null object or one whose block is gone.
MaterialPropertyBlock* FindScriptPropertyBlock(ScriptObject* managedBlock);
