/*
 * Builds one material from shader source, keeps it as the pattern, and hands out copies, so that
 * each caller can change offsets and colours without touching another caller's. One list holds the
 * pattern and the copies, and the destructor works from it.
 */
#include "Tests/Managed/Game/StripMaterials.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

const std::string kShader = std::string("Shader \"Test/Strip\" {\nProperties {\n") + Game::Names::kKeyStripTexture +
                            " (\"Strip\", 2D) = \"white\" {}\n" + Game::Names::kKeyLampProperty + " (\"Symbol\", Float) = 0\n" +
                            "_Color (\"Lamp\", Color) = (1,1,1,1)\n}\nSubShader { Pass { } }\n}\n";

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

ScriptRef<OrvexEngine::Material> StripMaterials::Make() {
    // The first entry is the pattern and is never returned: the first call leaves two entries in
    // the list, each later call adds one.
    if (m_Made.empty()) m_Made.push_back(New<OrvexEngine::Material>(ScriptString::FromUtf8(ORVEX_FILE_ID::kShader)));
    m_Made.push_back(New<OrvexEngine::Material>(m_Made.front()));
    return m_Made.back();
}

StripMaterials::~StripMaterials() {
    if (m_Made.empty()) return;
    // The shader is fetched while the pattern still exists, because after the loop there is no
    // material left to ask for it.
    const ScriptRef<OrvexEngine::Shader> shader = m_Made.front()->get_shader();
    for (const ScriptRef<OrvexEngine::Material>& material : m_Made) OrvexEngine::Object::DestroyImmediate(material);
    OrvexEngine::Object::DestroyImmediate(shader);
}

}  // namespace OrvexTest
