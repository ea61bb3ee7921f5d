// Shows a downloaded image on the texture widget of its object. The address is a setting, empty
// unless the scene gives one; nothing is fetched without it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;
namespace OrvexEngine { class Material; class Texture2D; }

namespace UIToolkit {

class TextureDownloader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TextureDownloader);
public:
    ScriptRef<ScriptString> url;

private:
    ScriptRef<OrvexEngine::Material> mMat;
    ScriptRef<OrvexEngine::Texture2D> mTex;

    void ctor() {}
    Enumerator Start();
    void OnDestroy();
};

}  // namespace UIToolkit
