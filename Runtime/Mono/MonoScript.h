// The asset that names one managed script class (class name, namespace, assembly). After loading
// it resolves the class and holds the shared method cache of that class.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Mono/TextAsset.h"

class ScriptClass;
struct MonoScriptCache;

class MonoScript final : public TextAsset {
public:
    explicit MonoScript(MemoryLabel label) : TextAsset(label) {}
    ~MonoScript() override;

    int GetClassID() const override { return kClassMonoScript; }
    bool HasClassFlag() const override { return true; }
    // Resolves the class, unless mode bit 2 (value 2) is set.
    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override { Rebuild(); }
    std::string GetScriptClassName() const override { return m_ClassName; }

    void Init(const std::string& text, const std::string& className, const std::string& nameSpace,
              const std::string& assemblyName, bool isEditorScript);
    void InitFromClass(ScriptClass* klass);
    // Asks the MonoManager for the class of the three names, then SetClass.
    void Rebuild();
    // Replaces the cache with the one of this class (which may be null).
    void SetClass(ScriptClass* klass);

    ScriptClass* GetClass() const;
    int GetScriptType() const;
    MonoScriptCache* GetScriptCache() const { return m_ScriptCache; }
    std::string GetScriptFullClassName() const;
    const std::string& GetNameSpace() const { return m_Namespace; }
    const std::string& GetAssemblyName() const { return m_AssemblyName; }
    bool IsEditorScript() const { return m_IsEditorScript; }
    int GetExecutionOrder() const { return m_ExecutionOrder; }
    void SetExecutionOrder(int order) { m_ExecutionOrder = order; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(MonoScript)

private:
    int32_t m_ExecutionOrder = 0;
    uint32_t m_PropertiesHash = 0;
    MonoScriptCache* m_ScriptCache = nullptr;
    std::string m_ClassName;
    std::string m_Namespace;
    std::string m_AssemblyName;
    bool m_IsEditorScript = false;
};

// A script made at run time for a class that no loaded script names.
MonoScript* CreateMonoScriptForClass(ScriptClass* klass);
