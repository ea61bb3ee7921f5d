/*
 * Start runs as a coroutine: it waits for the request, takes the texture from it and puts that on
 * a material made for this component, which the widget then uses. The material and the texture are
 * kept in fields because OnDestroy has to release both. An empty address ends the coroutine before
 * either exists.
 */
#include "Managed/UIToolkit/TextureDownloader.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Managed/UIToolkit/UITexture.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

Enumerator TextureDownloader::Start() {
    if (System::String::IsNullOrEmpty(url)) co_return;
    ScriptRef<OrvexEngine::WWW> www = New<OrvexEngine::WWW>(url);
    // Suspends here until the request is done; the texture is read only after that.
    co_yield www;
    mTex = www->get_texture();
    if (IsAlive(mTex)) {
        // A widget that has a material keeps its look in a copy of it; the picture then sets its size.
        ScriptRef<UITexture> widget = GetComponent<UITexture>();
        ScriptRef<OrvexEngine::Material> current = IsAlive(widget) ? widget->get_material() : nullptr;
        // Copying leaves the widget's original material unchanged, and lets OnDestroy destroy mMat
        // without taking away a material that others use.
        mMat = IsAlive(current) ? New<OrvexEngine::Material>(current)
                                : New<OrvexEngine::Material>(OrvexEngine::Shader::Find("Unlit/Transparent Colored"_s));
        if (IsAlive(widget)) widget->set_material(mMat);
        mMat->set_mainTexture(mTex);
        // Has to follow set_mainTexture, since the size comes from the picture.
        if (IsAlive(widget)) widget->MakePixelPerfect();
    }
    www->Dispose();
}

void TextureDownloader::OnDestroy() {
    // Engine objects are not freed with the references to them, so both are destroyed explicitly.
    // Either may be missing if nothing was loaded.
    if (IsAlive(mMat)) OrvexEngine::Object::Destroy(mMat);
    if (IsAlive(mTex)) OrvexEngine::Object::Destroy(mTex);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TextureDownloader, UIToolkit::kUIToolkitImage, "", "TextureDownloader") {
    c.field(ORVEX_FIELD(Public, url)).field(ORVEX_FIELD(Private, mMat)).field(ORVEX_FIELD(Private, mTex))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDestroy));
}
