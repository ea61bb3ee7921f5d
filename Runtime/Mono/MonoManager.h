// The managed domain's manager: loads the script assemblies from the data folder's "Managed/",
// keeps their images and the wrapper classes of the engine classes, and finds managed classes
// by name. Global manager 5 (class ID 116).
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/IScriptingTypeProvider.h"
#include "Runtime/Mono/ScriptingManager.h"

namespace Orvex::Script { class Image; }
class MonoScript;
class ScriptMethod;

class MonoManager final : public ScriptingManager, public IScriptingTypeProvider {
public:
    enum ReloadStatus { kReloadSucceeded = 0, kReloadFailed = 2 };

    explicit MonoManager(MemoryLabel label, ObjectCreationMode mode = kCreateDefault);
    ~MonoManager() override;

    int GetClassID() const override { return kClassMonoManager; }
    // Loads the script assemblies: the engine assembly, then every game assembly whose file exists.
    void FinishLoad(int awakeMode) override;
    void RebuildClassTables() override;

    ReloadStatus ReloadAssembly();
    // Loads the assemblies whose bit is set (0 and 1 only while their image is null); answers
    // whether any load failed.
    bool LoadAssemblies(const std::vector<bool>& mask);
    void InitializeCommonClasses();

    int GetAssemblyIndex(const std::string& assemblyName) const;
    int GetAssemblyIndexOfImage(const Orvex::Script::Image* image) const;
    ScriptClass* GetMonoClassInAssembly(const std::string& assemblyName, const std::string& nameSpace,
                                        const std::string& className) const;
    // The class in namespace "OrvexEngine" of the engine assembly; a missing one logs unless optional.
    ScriptClass* GetMonoClass(const char* className, bool optional = false) const;
    // A new wrapper of the engine class, or null when the class ID has no managed class.
    ScriptRef<ScriptObject> CreateWrapperObject(int classID) const;

    ScriptClass* FindClass(const std::string& assemblyName, const std::string& nameSpace,
                           const std::string& className) override;
    ScriptClass* ClassFromNativeType(ScriptClass* nativeType) override { return nativeType; }

    std::vector<std::string>& GetAssemblyNames() { return m_AssemblyNames; }
    const std::vector<Orvex::Script::Image*>& GetAssemblyImages() const { return m_AssemblyImages; }
    std::vector<PPtr<MonoScript>>& GetScripts() { return m_Scripts; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(MonoManager)

private:
    std::vector<PPtr<MonoScript>> m_Scripts;
    std::vector<std::string> m_AssemblyNames;
    std::vector<Orvex::Script::Image*> m_AssemblyImages;
    std::vector<ScriptClass*> m_WrapperClasses;
};

MonoManager* GetMonoManagerPtr();
MonoManager& GetMonoManager();
bool MonoManagerExists();

// The wrapper classes by engine class ID, as published for wrapper creation on any thread; null
// while no assemblies are loaded.
ScriptClass* const* GetPublishedWrapperClasses(size_t* count);

// The static method of that name on the class of that name in "OrvexEngine", "OrvexEditor" or
// "OrvexEditorInternal" of any loaded image.
const ScriptMethod* FindStaticMethod(const char* className, const char* methodName);
// The processed text of a raw managed stack trace, through the managed helper when it exists.
std::string PostprocessStackTrace(const std::string& rawStackTrace);
