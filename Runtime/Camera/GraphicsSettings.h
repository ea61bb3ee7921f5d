// The global manager of the shaders a build always carries; loading it loads them. Its class
// owns the render manager's lifetime.
#pragma once
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

class Shader;

class GraphicsSettings : public GlobalGameManager {
public:
    explicit GraphicsSettings(MemoryLabel label) : GlobalGameManager(label) {}

    int GetClassID() const override { return kClassGraphicsSettings; }
    void Reset() override {}

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(GraphicsSettings)

    std::vector<PPtr<Shader>> m_AlwaysIncludedShaders;
};

// Null before the global managers are loaded.
GraphicsSettings* GetGraphicsSettingsPtr();
