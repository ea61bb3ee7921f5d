// The terrain renderers' tests: the cameras' drawing fixture, the terrain's shaders entered in the
// script mapper under their names, and a flat terrain asset.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Shaders/ScriptMapper.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"
#include "Tests/Runtime/Terrain/TerrainTestObjects.h"

namespace OrvexTest {

class TerrainRenderingTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        static const bool entered = [] {
            for (const char* name : {"Diffuse", "Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
                                     "Hidden/TerrainEngine/Details/Vertexlit", "Hidden/TerrainEngine/Details/WavingDoublePass",
                                     "Hidden/TerrainEngine/BillboardTree", "Test/TreeBillboard"})
                EnterShader(name, "");
            EnterShader("Test/Tree", "Dependency \"BillboardShader\" = \"Test/TreeBillboard\"\n");
            return true;
        }();
        (void)entered;
    }

    static void EnterShader(const char* name, const std::string& head) {
        TestScriptMapper().AddShader(
            MakeShader("Shader \"" + std::string(name) +
                       "\" {\nProperties { _Color (\"Color\", Color) = (1, 0, 0, 1) _Cutoff (\"Cutoff\", Float) = 0.25 "
                       "_MainTex (\"Base\", 2D) = \"white\" {} }\n" +
                       head + "SubShader { " + ColorPass() + " }\n}\n"),
            name);
    }
    static Shader* FindShader(const char* name) { return TestScriptMapper().FindShader(name); }
};

}  // namespace OrvexTest
