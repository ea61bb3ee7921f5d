/*
 * Draws one texture as a single quad and supplies a material when none is set. The material
 * getter, the shader getter and the texture setter can each lead to a material made here, which
 * stays owned until another replaces it or the widget is destroyed. The getters call each other,
 * and a flag ends that loop. Whether colours are premultiplied is worked out from the material on
 * demand and cached until the shader or material changes.
 */
#include "Managed/UIToolkit/UITexture.h"

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIPremultipliedShader.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Material;
using OrvexEngine::Object;
using OrvexEngine::Shader;
using OrvexEngine::Texture;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void UITexture::ctor() {
    UIWidget::ctor();
    mRect = OrvexEngine::Rect(0, 0, 1, 1);
    // Zero would already mean straight alpha, so the unknown state has to be written explicitly.
    mPMA = -1;
}

void UITexture::set_uvRect(OrvexEngine::Rect value) {
    if (mRect == value) return;
    mRect = value;
    MarkAsChanged();
}

ScriptRef<Shader> UITexture::get_shader() {
    if (!Object::op_Implicit(mShader)) {
        // With no material yet, this call may create one, which asks for the shader again; the
        // nested get_material then returns empty and the search below supplies the shader.
        ScriptRef<Material> mat = get_material();
        if (Object::op_Implicit(mat)) mShader = mat->get_shader();
        // The shader of the materials the widget makes for itself, when it is given none.
        if (!Object::op_Implicit(mShader)) mShader = Shader::Find("Unlit/Texture"_s);
    }
    return mShader;
}

void UITexture::set_shader(const ScriptRef<Shader>& value) {
    if (mShader.Get() == value.Get()) return;
    mShader = value;
    ScriptRef<Material> mat = get_material();
    if (Object::op_Implicit(mat)) mat->set_shader(value);
    // The new shader may treat alpha differently, so the next query must look at the material
    // again.
    mPMA = -1;
}

bool UITexture::get_hasDynamicMaterial() { return Object::op_Implicit(mDynamicMat); }

bool UITexture::get_premultipliedAlpha() {
    if (mPMA == -1) mPMA = ShaderIsPremultiplied(get_material()) ? 1 : 0;
    return mPMA == 1;
}

ScriptRef<Material> UITexture::MakeDynamicMaterial(const ScriptRef<Shader>& shader) {
    mDynamicMat = New<Material>(shader);
    mDynamicMat->set_hideFlags(OrvexEngine::HideFlags::DontSave);
    return mDynamicMat;
}

ScriptRef<Material> UITexture::get_material() {
    if (!mCreatingMat && !Object::op_Implicit(material)) {
        mCreatingMat = true;
        if (ScriptRef<Texture> tex = get_mainTexture(); Object::op_Implicit(tex)) {
            MakeDynamicMaterial(get_shader())->set_mainTexture(tex);
            // The base setter is called directly, because the override would also reset the alpha
            // state and compare against the owned material.
            UIWidget::set_material(mDynamicMat);
            mPMA = 0;
        }
        mCreatingMat = false;
    }
    return material;
}

void UITexture::set_material(const ScriptRef<Material>& value) {
    // The owned material is destroyed only when something else replaces it; assigning it to itself
    // must not destroy it.
    if (Object::op_Implicit(mDynamicMat) && mDynamicMat.Get() != value.Get()) {
        UITools::Destroy(mDynamicMat);
        mDynamicMat = nullptr;
    }
    UIWidget::set_material(value);
    mPMA = -1;
}

ScriptRef<Texture> UITexture::get_mainTexture() {
    return Object::op_Implicit(mTexture) ? mTexture : UIWidget::get_mainTexture();
}

void UITexture::set_mainTexture(const ScriptRef<Texture>& value) {
    // The widget leaves its old panel while it still has its previous texture, and joins one again
    // at the end if it is enabled.
    if (Object::op_Implicit(panel) && Object::op_Implicit(material)) panel->RemoveWidget(ScriptRef<UIWidget>(this));
    if (!Object::op_Implicit(material)) material = MakeDynamicMaterial(get_shader());
    panel = nullptr;
    mainTexture = value;
    mTexture = value;
    material->set_mainTexture(value);
    if (get_enabled()) CreatePanel();
}

void UITexture::OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                const ScriptRef<UIList<Color32>>& cols) {
    OrvexEngine::Color c = get_color();
    // The panel must be set by now: its alpha scales the widget's own, and premultiplying comes
    // after that so the colour channels shrink by the final alpha.
    c.a *= panel->get_alpha();
    const OrvexEngine::Color32 col = OrvexEngine::Color32::FromColor(get_premultipliedAlpha() ? UITools::PremultiplyAlpha(c) : c);
    const float xMin = mRect.get_xMin(), yMin = mRect.get_yMin(), xMax = mRect.get_xMax(), yMax = mRect.get_yMax();
    // A unit quad with its top left corner at the origin, so the transform's scale is its size.
    // Corners run top right, bottom right, bottom left, top left, and the texture coordinates must
    // keep that order.
    verts->Add(Vector3(1, 0, 0));
    verts->Add(Vector3(1, -1, 0));
    verts->Add(Vector3(0, -1, 0));
    verts->Add(Vector3(0, 0, 0));
    uvs->Add(Vector2(xMax, yMax));
    uvs->Add(Vector2(xMax, yMin));
    uvs->Add(Vector2(xMin, yMin));
    uvs->Add(Vector2(xMin, yMax));
    for (int i = 0; i < 4; ++i) cols->Add(col);
}

void UITexture::MakePixelPerfect() {
    // Only the shown part counts: a 256 by 128 texture with a rectangle of width 0.5 and height 1
    // gets scale 128 by 128.
    if (ScriptRef<Texture> tex = get_mainTexture(); Object::op_Implicit(tex))
        get_cachedTransform()->set_localScale(Vector3(tex->get_width() * mRect.width, tex->get_height() * mRect.height, 1.0f));
    UIWidget::MakePixelPerfect();
}

void UITexture::OnDestroy() {
    UIWidget::OnDestroy();
    if (Object::op_Implicit(mDynamicMat)) UITools::Destroy(mDynamicMat);
    mDynamicMat = nullptr;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UITexture, UIToolkit::kUIToolkitImage, "", "UITexture") {
    using OrvexEngine::SerializeField;
    // Shader, texture and rectangle carry SerializeField; the owned material, creation flag and
    // alpha state do not.
    c.field(ORVEX_FIELD(Private, mShader)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mTexture)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mRect)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mDynamicMat)).field(ORVEX_FIELD(Private, mCreatingMat)).field(ORVEX_FIELD(Private, mPMA))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnFill), {"verts", "uvs", "cols"}).method(ORVEX_METHOD(Public, get_keepMaterial))
     .method(ORVEX_METHOD(Public, MakePixelPerfect))
     .method(ORVEX_METHOD(Public, set_mainTexture), {"value"}).method(ORVEX_METHOD(Public, get_mainTexture))
     .method(ORVEX_METHOD(Public, set_material), {"value"}).method(ORVEX_METHOD(Public, get_material))
     .method(ORVEX_METHOD(Private, OnDestroy));
}
