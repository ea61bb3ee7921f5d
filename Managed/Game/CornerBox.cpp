/*
 * Keeps a box as a centre with minimum and maximum points, plus a cached array of its eight
 * corners. SetSize lays the box out around the origin and refills the array through UpdateCorners,
 * which asks GetCorner for each entry. GetCorner computes from the current fields, whereas
 * CornerAt reads the cache, so the two can differ after a field or a cached corner is changed by
 * hand.
 */
#include "Managed/Game/CornerBox.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// Signs applied to the half size per corner; any other index is the (-, -, -) corner.
Vector3 CornerSigns(int32_t index) {
    // The order of the rows fixes which corner each index means, so reordering them changes the
    // result for everyone who holds an index. Index 7 has no row and takes the all-negative return
    // below.
    static constexpr float kSigns[7][3] = {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {1, -1, 1}, {-1, -1, 1}, {1, -1, -1}};
    if (index < 0 || index >= 7) return Vector3(-1, -1, -1);
    return Vector3(kSigns[index][0], kSigns[index][1], kSigns[index][2]);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// The array has to exist before SetSize, UpdateCorners or either of the cached-corner accessors
// runs.
void CornerBox::ctor() { corners = ScriptArrayOf<Vector3>::Create(kCornerCount); }

void CornerBox::SetSize(Vector3 size) {
    min = -(size * 0.5f);
    max = size * 0.5f;
    center = Vector3(0, 0, 0);
    extentLength = size.get_magnitude();
    // Comes after min, max and center are set, because the corners are derived from them. A size
    // of (2, 4, 6) gives min (-1, -2, -3) and max (1, 2, 3), so corner 0 is (1, 2, 3) and corner 3
    // is (-1, 2, -3).
    UpdateCorners();
}

OrvexEngine::Vector3 CornerBox::get_Size() { return max - min; }

float CornerBox::get_ExtentLength() {
    if (!(extentLength > 0)) extentLength = max.get_magnitude();
    return extentLength;
}

OrvexEngine::Vector3 CornerBox::GetCorner(int32_t index) { return CornerOf(center, get_Size() * 0.5f, index); }

OrvexEngine::Vector3 CornerBox::CornerOf(Vector3 boxCenter, Vector3 halfSize, int32_t index) {
    return boxCenter + Vector3::Scale(halfSize, ORVEX_FILE_ID::CornerSigns(index));
}

void CornerBox::UpdateCorners() {
    for (int32_t i = 0; i < kCornerCount; ++i) (*corners)[i] = GetCorner(i);
}

OrvexEngine::Vector3 CornerBox::CornerAt(int32_t index) { return (*corners)[index]; }

void CornerBox::SetCornerAt(int32_t index, Vector3 corner) { (*corners)[index] = corner; }

ScriptRef<ScriptString> CornerBox::ToString() {
    std::u16string text(u"cen:");
    text.append(UnitsOf(center.ToString())).append(u" min:").append(UnitsOf(min.ToString()));
    text.append(u" max:").append(UnitsOf(max.ToString()));
    return StringFromUnits(text);
}

}  // namespace Game

// Size and ExtentLength are registered without a setter.
ORVEX_REGISTER(Game::CornerBox, Game::kGameImage, "", "CornerBox") {
    c.field(ORVEX_FIELD(Public, corners)).field(ORVEX_FIELD(Public, center)).field(ORVEX_FIELD(Public, min))
     .field(ORVEX_FIELD(Public, max)).field(ORVEX_FIELD(Public, extentLength))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SetSize), {"size"})
     .property("Size", ORVEX_METHOD(Public, get_Size), kNoAccessor)
     .property("ExtentLength", ORVEX_METHOD(Public, get_ExtentLength), kNoAccessor)
     .method(ORVEX_METHOD(Public, GetCorner), {"index"})
     .method(ORVEX_STATIC_METHOD(Public, CornerOf), {"center", "halfSize", "index"})
     .method(ORVEX_METHOD(Public, UpdateCorners)).method(ORVEX_METHOD(Public, CornerAt), {"index"})
     .method(ORVEX_METHOD(Public, SetCornerAt), {"index", "corner"}).method(ORVEX_METHOD(Public, ToString))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
