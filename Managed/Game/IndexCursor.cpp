#include "Managed/Game/IndexCursor.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void IndexCursor::ctor() { items = New<System::List<ScriptRef<ScriptObject>>>(); }

// An empty list keeps the index at 0 too: there is no last element to stop at.
void IndexCursor::Advance() {
    const int32_t count = items ? items->get_Count() : 0;
    if (index + 1 < count) ++index;
}

}  // namespace Game

ORVEX_REGISTER(Game::IndexCursor, Game::kGameImage, "", "IndexCursor") {
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, index))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Advance));
}
