// What the object model needs from the persistence and scripting layers. Each layer installs
// its implementation at start-up; until then the object model acts as if no file and no
// managed runtime existed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Object;
struct LocalIdentifier;

class IPersistentObjects {
public:
    virtual ~IPersistentObjects() = default;
    // Whether the ID names a loadable object of a serialized file.
    virtual bool IsObjectAvailable(int instanceID) = 0;
    virtual Object* ReadObject(int instanceID) = 0;
    virtual Object* ReadObjectThreaded(int instanceID) = 0;
    virtual void MakeObjectUnpersistent(int instanceID, int mode) = 0;
    virtual void InstanceIDToLocalIdentifier(int instanceID, LocalIdentifier& out) = 0;
    virtual int LocalIdentifierToInstanceID(const LocalIdentifier& identifier) = 0;
};

class IScriptingObjects {
public:
    virtual ~IScriptingObjects() = default;
    virtual uint32_t NewPinnedHandle(void* wrapper) = 0;
    virtual void FreeHandle(uint32_t handle) = 0;
    // Null marks the wrapper's engine object as gone.
    virtual void SetNativeObject(void* wrapper, Object* object) = 0;
    // Execution order of a script behaviour's script (lower runs first).
    virtual int GetExecutionOrder(Object* behaviour) = 0;
    // Whether a script behaviour is already on its way out.
    virtual bool IsBeingDestroyed(Object* behaviour) = 0;
};

// A managed script class (opaque here; the scripting bridge knows it).
using ScriptingClassPtr = void*;

// The scripting bridge's answers about script components (MonoBehaviour) and their scripts
// (MonoScript), as the component rules need them.
class IScriptComponents {
public:
    virtual ~IScriptComponents() = default;
    // The script registered for a managed class; `create` makes and registers one when none is.
    virtual Object* FindScriptForClass(ScriptingClassPtr klass, bool create) = 0;
    virtual Object* FindScriptByClassName(const char* className) = 0;
    virtual ScriptingClassPtr GetScriptClass(Object* script) = 0;
    // 0 usable; -1 not compiled yet; -3 file name mismatch; -4 abstract; -5 interface; -6 generic.
    virtual int GetScriptCheckCode(Object* script) = 0;
    virtual bool IsEditorScript(Object* script) = 0;
    virtual std::string GetScriptClassName(Object* script) = 0;
    virtual std::string GetScriptFullClassName(Object* script) = 0;
    // The type in the class's hierarchy that forbids a second instance, or null.
    virtual ScriptingClassPtr GetTypeDisallowingMultipleInclusion(ScriptingClassPtr klass) = 0;
    virtual void GetRequiredComponentTypes(ScriptingClassPtr klass, std::vector<ScriptingClassPtr>& out) = 0;
    virtual bool IsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr base) = 0;
    virtual std::string GetClassName(ScriptingClassPtr klass) = 0;
    virtual std::string GetClassNamespace(ScriptingClassPtr klass) = 0;
    // The managed class mirroring an engine class, or null.
    virtual ScriptingClassPtr GetCommonClass(int classID) = 0;
    // The managed class of a script component's instance, or null.
    virtual ScriptingClassPtr GetBehaviourClass(Object* behaviour) = 0;
    // Gives a script component its script (or, without one, its class); may run script code.
    virtual void SetBehaviourScript(Object* behaviour, Object* script, ScriptingClassPtr klass) = 0;
    // Gives a fresh clone of a script component the source's script (or class), so that its
    // instance exists before any reference to it is remapped.
    virtual void CopyBehaviourScript(Object& clone, Object& source) = 0;
};

IPersistentObjects* GetIPersistentObjects();
void SetIPersistentObjects(IPersistentObjects* services);
IScriptingObjects* GetIScriptingObjects();
void SetIScriptingObjects(IScriptingObjects* services);
IScriptComponents* GetIScriptComponents();
void SetIScriptComponents(IScriptComponents* services);
