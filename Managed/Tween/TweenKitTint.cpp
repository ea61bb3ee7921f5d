// The tint tween: the colour of a GUI texture, a GUI text, every material of a renderer (through
// the chosen colour property) or a light, one row of working colours per holder.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/Tween/ColorHolder.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"

namespace Tween {

using OrvexEngine::Color;

void TweenKit::PrepareTint() {
    const ColorHolder holder = FindColorHolder(get_gameObject());
    if (holder.kind == ColorHolder::Kind::Renderer) {
        auto materials = script_cast<OrvexEngine::Renderer>(holder.component)->get_materials();
        colorValues = ScriptMultiArrayOf<Color, 2>::Create(materials->GetLength(), 3);
        // An empty or destroyed slot reads as no colour, and its row writes nothing.
        for (int32_t i = 0; i < materials->GetLength(); ++i)
            if (const ScriptRef<OrvexEngine::Material> material = materials->Get(i); OrvexEngine::Object::op_Implicit(material))
                (*colorValues)(i, 0) = material->GetColor(ColorSlotName());
    } else {
        colorValues = ScriptMultiArrayOf<Color, 2>::Create(1, 3);
        (*colorValues)(0, 0) = ReadMainColor(holder);
    }
    for (int32_t row = 0; row < colorValues->GetLength(0); ++row) {
        Color end = TintTarget(args, (*colorValues)(row, 0));
        if (HasArg(args, Arg::amount())) end.a = ArgFloat(args, Arg::amount());
        else if (HasArg(args, Arg::opacity())) end.a = ArgFloat(args, Arg::opacity());
        (*colorValues)(row, 1) = end;
    }
}

void TweenKit::StepTint() {
    for (int32_t row = 0; row < colorValues->GetLength(0); ++row)
        (*colorValues)(row, 2) = EaseEach((*colorValues)(row, 0), (*colorValues)(row, 1));
    WriteTint(2);
    if (progress == 1) WriteTint(1);
}

// Rows past the renderer's current materials, or whose material was destroyed, have nothing to
// go to.
void TweenKit::WriteTint(int32_t column) {
    const ColorHolder holder = FindColorHolder(get_gameObject());
    if (holder.kind != ColorHolder::Kind::Renderer) {
        WriteMainColor(holder, (*colorValues)(0, column));
        return;
    }
    auto renderer = script_cast<OrvexEngine::Renderer>(holder.component);
    for (int32_t row = 0; row < colorValues->GetLength(0); ++row) {
        auto materials = renderer->get_materials();
        if (row >= materials->GetLength()) return;
        const ScriptRef<OrvexEngine::Material> material = materials->Get(row);
        if (OrvexEngine::Object::op_Implicit(material)) material->SetColor(ColorSlotName(), (*colorValues)(row, column));
    }
}

// The slot member's name is the shader property.
TweenKit::Text TweenKit::ColorSlotName() { return System::Enum::ToString(Box(colorSlot)); }

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

const TweenKindRow s_TintRow{&Arg::tint, &Arg::toValue, TweenKindRow::Path::Any,
                             &RunPrepare<&TweenKit::PrepareTint>, &BindStep<"StepTint">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, StepTint));
}};

}}  // namespace ::ORVEX_FILE_ID
