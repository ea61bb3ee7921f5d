// The terrain renderers' tests: the cameras' drawing fixture, with plain-coloured stand-ins for the
// detail shaders and the trees' own shaders entered in the script mapper under their names.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Terrain/DetailAndTreeShaderTexts.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"

namespace OrvexTest {

class TerrainRenderingTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        static const bool entered = [] {
            for (const char* name : {"Diffuse", "Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
                                     "Hidden/TerrainEngine/Details/Vertexlit", "Hidden/TerrainEngine/Details/WavingDoublePass",
                                     "Test/TreeBillboard"})
                EnterShader(name, "");
            // The trees' own shaders; the details draw with plain colours above.
            for (const TerrainShaderText& text : DetailAndTreeShaderTexts())
                if (text.name.find("/Details/") == std::string::npos)
                    TestScriptMapper().AddShader(MakeShader(text.text), text.name);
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
                       head + "SubShader { " + ColorPass("Cull Off") + " }\n}\n"),
            name);
    }
    static Shader* FindShader(const char* name) { return TestScriptMapper().FindShader(name); }

    // A held object is nothing or one of the live objects, found without touching it, so a
    // pointer left to a destroyed object fails here in any build.
    static bool IsNothingOrLive(const Object* held) {
        if (held == nullptr) return true;
        dynamic_array<Object*> live(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassObject, &live, false);
        return std::find(live.begin(), live.end(), held) != live.end();
    }
    // None of the instance IDs names a live object any more.
    static bool NoneAlive(const std::vector<int>& instanceIDs) {
        return std::none_of(instanceIDs.begin(), instanceIDs.end(), [](int id) { return Object::IDToPointer(id) != nullptr; });
    }
};

}  // namespace OrvexTest
