// The global manager that maps shader names to the shader assets that carry them, with the table
// of names earlier engine versions used; and the by-name lookup of shader builds.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

class Shader;

class ScriptMapper : public GlobalGameManager {
public:
    explicit ScriptMapper(MemoryLabel label) : GlobalGameManager(label) {}

    bool HasClassFlag() const override { return true; }
    int GetClassID() const override { return kClassScriptMapper; }

    // The shader of that name; under the legacy table's current name when the name is an old one.
    Shader* FindShader(const std::string& name) const;
    // Enters a shader (not serialized on its own: the map is what is stored).
    void AddShader(Shader* shader, const std::string& name);

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ScriptMapper)

private:
    struct InstanceIDLess {
        bool operator()(const PPtr<Shader>& a, const PPtr<Shader>& b) const {
            return a.GetInstanceID() < b.GetInstanceID();
        }
    };
    Shader* FindShaderNamed(const std::string& name) const;
    void RebuildNameIndex();

    std::map<PPtr<Shader>, std::string, InstanceIDLess> m_ObjectToName;
    std::multimap<std::string, PPtr<Shader>> m_NameIndex;
};

ScriptMapper* GetScriptMapperPtr();
ScriptMapper& GetScriptMapper();

// The current name of a shader that earlier versions named `name`; null when none.
const char* FindLegacyShaderName(const std::string& name);
// Resolves a name met while building a shader: from the stored list only, or through the script
// mapper, recording what was found.
Shader* FindShaderForDependency(const std::string& name, std::vector<PPtr<Shader>>& dependencies, bool useStored);
