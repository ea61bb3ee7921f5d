/*
 * Creates a line renderer from a prefab in Start, parents it to the object and keeps it disabled
 * until ShowLine. ShowLine puts both points at the current position; from then on Update moves
 * only point 1, so point 0 marks the anchor until the next ShowLine.
 */
#include "Managed/Game/Demos/AnchorLine.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kStartWidth = 0.01f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void AnchorLine::Start() {
    ScriptRef<OrvexEngine::Transform> self = get_transform();
    line = as_cast<OrvexEngine::LineRenderer>(Object::Instantiate(linePrefab, self->get_position(), self->get_rotation()));
    line->get_transform()->set_parent(self);
    // The enabled flag is the only record of whether the line is shown: ShowLine and HideLine set
    // it and Update tests it.
    line->set_enabled(false);
}

void AnchorLine::ShowLine() {
    const OrvexEngine::Vector3 position = get_transform()->get_position();
    line->set_enabled(true);
    line->SetPosition(0, position);
    line->SetPosition(1, position);
    line->SetWidth(ORVEX_FILE_ID::kStartWidth, get_transform()->get_localScale().x);
}

void AnchorLine::HideLine() { line->set_enabled(false); }

void AnchorLine::Update() {
    if (line->get_enabled()) line->SetPosition(1, get_transform()->get_position());
}

}  // namespace Game

ORVEX_REGISTER(Game::AnchorLine, Game::kGameImage, "", "AnchorLine") {
    c.field(ORVEX_FIELD(Public, linePrefab)).field(ORVEX_FIELD(Public, line))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, ShowLine)).method(ORVEX_METHOD(Public, HideLine))
     .method(ORVEX_METHOD(Private, Update));
}
