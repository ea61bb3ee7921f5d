#include "Managed/Game/ChildTextureAtlasBuilder.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::MeshFilter;
using OrvexEngine::Renderer;
using OrvexEngine::Texture2D;

void ChildTextureAtlasBuilder::ctor() {
    shaderName = Name<Names::kAtlasShaderName>();
    atlasSize = 1024;
}

void ChildTextureAtlasBuilder::Start() {
    ScriptRef<OrvexEngine::Shader> shader = OrvexEngine::Shader::Find(shaderName);
    if (!IsLive(shader)) {
        LogErrorLine("ChildTextureAtlasBuilder: no shader " + ToUtf8(shaderName));
        return;
    }
    ScriptRef<OrvexEngine::Material> material = New<OrvexEngine::Material>(shader);
    ScriptRef<ScriptArrayOf<ScriptRef<MeshFilter>>> filters = GetComponentsInChildren<MeshFilter>();
    const int32_t count = filters->GetLength();
    auto textures = ScriptArrayOf<ScriptRef<Texture2D>>::Create(count);
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<Renderer> renderer = filters->Get(i)->GetComponent<Renderer>();
        ScriptRef<OrvexEngine::Material> own = IsLive(renderer) ? renderer->get_sharedMaterial() : nullptr;
        textures->Set(i, IsLive(own) ? as_cast<Texture2D>(own->get_mainTexture()) : nullptr);
    }
    atlas = New<Texture2D>(atlasSize, atlasSize);
    ScriptRef<ScriptArrayOf<OrvexEngine::Rect>> rects = atlas->PackTextures(textures, 0, atlasSize);
    if (!rects || rects->GetLength() != count) {
        LogErrorLine("ChildTextureAtlasBuilder: the children's textures could not be packed");
        return;
    }
    material->set_mainTexture(atlas);
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<MeshFilter> filter = filters->Get(i);
        ScriptRef<Renderer> renderer = filter->GetComponent<Renderer>();
        if (IsLive(renderer)) renderer->set_sharedMaterial(material);
        ScriptRef<OrvexEngine::Mesh> mesh = filter->get_mesh();
        if (!IsLive(mesh)) continue;
        const OrvexEngine::Rect rect = (*rects)[i];
        auto uv = mesh->get_uv();
        for (int32_t k = 0; uv && k < uv->GetLength(); ++k) {
            OrvexEngine::Vector2& point = (*uv)[k];
            point = OrvexEngine::Vector2(point.x * rect.width + rect.x, point.y * rect.height + rect.y);
        }
        mesh->set_uv(uv);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::ChildTextureAtlasBuilder, Game::kGameImage, "", "ChildTextureAtlasBuilder") {
    c.field(ORVEX_FIELD(Public, atlas)).field(ORVEX_FIELD(Public, shaderName)).field(ORVEX_FIELD(Public, atlasSize))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
