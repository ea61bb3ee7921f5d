// The terrain renderers' tests: the cameras' drawing fixture, the terrain's shaders entered in the
// script mapper under their names, and a flat terrain asset.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Shaders/ScriptMapper.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"

namespace OrvexTest {

// Red billboards: each vertex spread from the tree's position along the billboard camera's right
// and up by its second texture coordinate.
inline const std::string kBillboardTreeShader =
    "Shader \"Hidden/TerrainEngine/BillboardTree\" { Properties { _Color (\"Color\", Color) = (1, 0, 0, 1)\n"
    "_TreeBillboardCameraRight (\"R\", Vector) = (1, 0, 0, 0) _TreeBillboardCameraUp (\"U\", Vector) = (0, 1, 0, 0) }\n"
    "SubShader { Pass { Cull Off\nProgram \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
    "#ifdef VERTEX\nattribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord1; uniform mat4 glstate_matrix_mvp;\n"
    "uniform vec4 _TreeBillboardCameraRight; uniform vec4 _TreeBillboardCameraUp;\n"
    "void main() { vec4 p = _glesVertex; p.xyz += _TreeBillboardCameraRight.xyz * _glesMultiTexCoord1.x +\n"
    "_TreeBillboardCameraUp.xyz * _glesMultiTexCoord1.y; gl_Position = glstate_matrix_mvp * p; }\n#endif\n"
    "#ifdef FRAGMENT\nuniform lowp vec4 _Color; void main() { gl_FragColor = _Color; }\n#endif\n\" }\n"
    "SubProgram \"gles3 \" { \"!!GLES3\n#version 300 es\n"
    "#ifdef VERTEX\nin vec4 _glesVertex; in vec4 _glesMultiTexCoord1; uniform mat4 glstate_matrix_mvp;\n"
    "uniform vec4 _TreeBillboardCameraRight; uniform vec4 _TreeBillboardCameraUp;\n"
    "void main() { vec4 p = _glesVertex; p.xyz += _TreeBillboardCameraRight.xyz * _glesMultiTexCoord1.x +\n"
    "_TreeBillboardCameraUp.xyz * _glesMultiTexCoord1.y; gl_Position = glstate_matrix_mvp * p; }\n#endif\n"
    "#ifdef FRAGMENT\nuniform lowp vec4 _Color; out lowp vec4 _glesFragColor; void main() { _glesFragColor = _Color; }\n"
    "#endif\n\" } } } } }\n";

class TerrainRenderingTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        static const bool entered = [] {
            for (const char* name : {"Diffuse", "Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
                                     "Hidden/TerrainEngine/Details/Vertexlit", "Hidden/TerrainEngine/Details/WavingDoublePass",
                                     "Test/TreeBillboard"})
                EnterShader(name, "");
            TestScriptMapper().AddShader(MakeShader(kBillboardTreeShader), "Hidden/TerrainEngine/BillboardTree");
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
};

}  // namespace OrvexTest
