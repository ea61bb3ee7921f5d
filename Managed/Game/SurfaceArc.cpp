/*
 * Draws a line of points along an arc around the world origin, in the plane of x and y, between
 * two end transforms. Update refreshes the end points and the line renderers every frame, but
 * Rebuild runs only when an input differs from its cached copy and both ends have parents. Rebuild
 * turns the ends into angles and radii and steps between them. One line now and then gets a point
 * that jumps off the arc, and an optional second line gets the plain arc.
 */
#include "Managed/Game/SurfaceArc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

constexpr float kDegreesPerRadian = 57.29578f;
// Range of a jumping point's radius offset: up to 0.8 inwards or 0.5 outwards.
constexpr float kJumpIn = -0.8f;
constexpr float kJumpOut = 0.5f;

std::string Text(Vector3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void SurfaceArc::ctor() {
    startColor = OrvexEngine::Color::get_yellow();
    endColor = OrvexEngine::Color::get_red();
    pointB = Vector3(10, 10, 10);
    lineWidth = 1.0f;
    segments = 10;
    // The cached values start equal to the ones set above, so a new arc isn't rebuilt until an end
    // or a setting changes.
    cachedPointB = Vector3(10, 10, 10);
    cachedLineWidth = 1.0f;
    cachedSegments = 10;
    scrollStep = 0.01f;
    jitterPeriod = 90.0f;
}

void SurfaceArc::SetEnds(const ScriptRef<OrvexEngine::Transform>& a, const ScriptRef<OrvexEngine::Transform>& b) {
    endA = a;
    endB = b;
}

// The negated comparison also catches a distance that is not a number. Disabling the component
// stops its updates.
void SurfaceArc::Start() {
    UpdatePoints();
    if (!((pointB - pointA).get_magnitude() > 0.0f)) {
        LogErrorLine("A surface arc's two ends are at the same place: " + ToUtf8(get_gameObject()->get_name()));
        set_enabled(false);
    }
    InitRenderers();
}

// An end that is missing leaves its point at the last value. The points are ordered by x, so ends
// at x 5 and -3 make the one at -3 pointA; endA and endB themselves are not swapped.
void SurfaceArc::UpdatePoints() {
    if (IsLive(endA)) pointA = endA->get_position();
    if (IsLive(endB)) pointB = endB->get_position();
    if (pointB.x < pointA.x) std::swap(pointA, pointB);
}

// Called every frame, so changes to width, colours or segments reach the lines without further
// calls. A renderer is added when the object has none.
void SurfaceArc::InitRenderers() {
    jitterLine = get_gameObject()->GetComponent<OrvexEngine::LineRenderer>();
    if (!IsLive(jitterLine)) jitterLine = get_gameObject()->AddComponent<OrvexEngine::LineRenderer>();
    jitterLine->set_material(lineMaterial);
    jitterLine->SetColors(startColor, endColor);
    // At least two points, since Rebuild divides by segments - 1.
    segments = std::max(segments, 2);
    for (const ScriptRef<OrvexEngine::LineRenderer>& line : {jitterLine, cleanLine}) {
        if (!IsLive(line)) continue;
        line->SetWidth(lineWidth, lineWidth);
        // The count has to be set before Rebuild writes positions by index.
        line->SetVertexCount(segments);
    }
}

// Turns the up axis and scales it: 90 degrees about z with radius 5 gives (-5, 0, 0).
Vector3 SurfaceArc::PointAt(Quaternion q, float radius) { return q * Vector3(0, 1, 0) * radius; }

// Turning (2, 0, 0) by 90 degrees about z around the pivot (1, 0, 0) gives (1, 1, 0).
Vector3 SurfaceArc::RotateAbout(Vector3 point, Vector3 pivot, Quaternion rotation) { return rotation * (point - pivot) + pivot; }

// Gives 1 when a lies below b by less than 180 degrees and -1 for any other unequal pair: 10 and
// 50 give 1, while 50 and 10, or 10 and 350, give -1.
int32_t SurfaceArc::CompareAngles(float a, float b) {
    if (a == b) return 0;
    return a < b && std::fabs(a - b) < 180.0f ? 1 : -1;
}

// The inverse of PointAt's turn about z: (-5, 0) is at 90 degrees, (5, 5) at -45 and a point
// straight up at 0.
float SurfaceArc::EndAngle(Vector3 position) { return -std::atan2(position.x, position.y) * kDegreesPerRadian; }

bool SurfaceArc::InputsUnchanged() {
    return pointA == cachedPointA && pointB == cachedPointB && lineWidth == cachedLineWidth && segments == cachedSegments &&
           arcSpan == cachedArcSpan;
}

// Warns once when the ends go missing, not every frame; becoming ready clears the flag, so a later
// loss is reported again.
bool SurfaceArc::EndsReady() {
    const bool ready = IsLive(endA) && IsLive(endB) && IsLive(endA->get_parent()) && IsLive(endB->get_parent());
    if (!ready && !missingReported) LogWarningLine("A surface arc waits for its ends and their parents: " + ToUtf8(get_gameObject()->get_name()));
    missingReported = !ready;
    return ready;
}

void SurfaceArc::Update() {
    UpdatePoints();
    InitRenderers();
    if (InputsUnchanged() || !EndsReady()) return;
    Rebuild();
}

void SurfaceArc::Rebuild() {
    cachedPointA = pointA;
    cachedPointB = pointB;
    cachedLineWidth = lineWidth;
    cachedSegments = segments;
    // Holds the span from before this rebuild. When the span changes from 0 to 40, the next Update
    // still sees 40 against 0 and rebuilds once more, after which the two agree.
    cachedArcSpan = arcSpan;
    parentA = endA->get_parent();
    parentB = endB->get_parent();
    const Vector3 upA = parentA->get_rotation() * Vector3(0, 1, 0);
    const Vector3 upB = parentB->get_rotation() * Vector3(0, 1, 0);
    const float c = Vector3::Dot(Vector3::Cross(upA, upB), Vector3(0, 0, 1));
    // The sign tells which way the second parent is turned from the first: up axes (0, 1, 0) and
    // (-1, 0, 0) have a cross product of +1 along z, a counter-clockwise turn.
    turnSign = c > 0.0f ? 1 : c < 0.0f ? -1 : 0;
    angleA = EndAngle(endA->get_position());
    angleB = EndAngle(endB->get_position());
    LogLine("Surface arc ends " + Text(endA->get_position()) + " at " + std::to_string(angleA) + " and " + Text(endB->get_position()) +
            " at " + std::to_string(angleB) + "; second parent up " + Text(upB) + " at " + Text(parentB->get_position()) + " turned " +
            std::to_string(parentB->get_rotation().get_eulerAngles().z) + "; parents " + std::to_string(Vector3::Angle(upB, upA)) +
            " apart; span " + std::to_string(angleB - angleA));
    arcSpan = std::fabs(angleB - angleA);
    // Ten points have nine gaps, so a span of 90 degrees gives steps of 10.
    arcStep = arcSpan / static_cast<float>(segments - 1);
    radiusB = pointB.get_magnitude();
    radiusA = pointA.get_magnitude();
    radiusDelta = radiusB - radiusA;
    for (int32_t i = 0; i < segments; ++i) {
        // Starts at endB's angle and walks up for a negative turn sign, down otherwise. With
        // angleB at -40, a span of 90 and ten points, a negative sign gives -40, -30 and so on up
        // to 50.
        const float angle = turnSign < 0 ? angleB + arcStep * static_cast<float>(i) : angleB - arcStep * static_cast<float>(i);
        const float radius = radiusB - radiusDelta * static_cast<float>(segments - 1 - i) / static_cast<float>(segments);
        const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, angle);
        const Vector3 p = PointAt(turn, radius);
        // The counter runs on across rebuilds, so the jump wanders along the line: counting from
        // zero with 12 points and a period of 90, count 90 falls on index 6 of the eighth rebuild.
        // The first and last points are left out to keep the ends in place. A period of zero makes
        // fmod give no number, and nothing jumps.
        const bool jumps = std::fmod(static_cast<double>(vertexCounter), static_cast<double>(jitterPeriod)) == 0.0 && i != 0 && i != segments - 1;
        if (IsLive(jitterLine)) jitterLine->SetPosition(i, jumps ? PointAt(turn, radius + OrvexEngine::Random::Range(kJumpIn, kJumpOut)) : p);
        if (IsLive(cleanLine)) cleanLine->SetPosition(i, p);
        vertexCounter += 1;
    }
    // Advances per rebuild, so the texture stands still while the inputs do.
    scroll += scrollStep;
    if (IsLive(jitterLine)) {
        if (const ScriptRef<OrvexEngine::Material> material = jitterLine->get_sharedMaterial(); IsLive(material))
            material->SetTextureOffset(Name<Names::kKeyStripTexture>(), OrvexEngine::Vector2(scroll, 0.0f));
    }
    LogLine("Surface arc span per jump period " + std::to_string(arcSpan / jitterPeriod));
}

}  // namespace Game

// The missingReported flag is registered as non-serialized, since it describes just the present
// wait for the ends.
ORVEX_REGISTER(Game::SurfaceArc, Game::kGameImage, "", "SurfaceArc") {
    c.field(ORVEX_FIELD(Public, endA)).field(ORVEX_FIELD(Public, endB)).field(ORVEX_FIELD(Public, lineMaterial))
     .field(ORVEX_FIELD(Public, parentA)).field(ORVEX_FIELD(Public, parentB)).field(ORVEX_FIELD(Public, jitterLine))
     .field(ORVEX_FIELD(Public, cleanLine)).field(ORVEX_FIELD(Public, startColor)).field(ORVEX_FIELD(Public, endColor))
     .field(ORVEX_FIELD(Public, pointA)).field(ORVEX_FIELD(Public, pointB)).field(ORVEX_FIELD(Public, lineWidth))
     .field(ORVEX_FIELD(Public, segments)).field(ORVEX_FIELD(Public, arcSpan)).field(ORVEX_FIELD(Public, cachedPointA))
     .field(ORVEX_FIELD(Public, cachedPointB)).field(ORVEX_FIELD(Public, cachedLineWidth)).field(ORVEX_FIELD(Public, cachedSegments))
     .field(ORVEX_FIELD(Public, cachedArcSpan)).field(ORVEX_FIELD(Public, arcStep)).field(ORVEX_FIELD(Public, radiusB))
     .field(ORVEX_FIELD(Public, radiusA)).field(ORVEX_FIELD(Public, radiusDelta)).field(ORVEX_FIELD(Public, angleA))
     .field(ORVEX_FIELD(Public, angleB)).field(ORVEX_FIELD(Public, turnSign)).field(ORVEX_FIELD(Public, scroll))
     .field(ORVEX_FIELD(Public, scrollStep)).field(ORVEX_FIELD(Public, vertexCounter)).field(ORVEX_FIELD(Public, jitterPeriod))
     .nonSerialized(ORVEX_FIELD(Private, missingReported))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SetEnds), {"a", "b"})
     .method(ORVEX_METHOD(Public, UpdatePoints)).method(ORVEX_METHOD(Public, InitRenderers))
     .method(ORVEX_STATIC_METHOD(Public, PointAt), {"q", "radius"}).method(ORVEX_STATIC_METHOD(Public, RotateAbout), {"point", "pivot", "rotation"})
     .method(ORVEX_STATIC_METHOD(Public, CompareAngles), {"a", "b"}).method(ORVEX_STATIC_METHOD(Public, EndAngle), {"position"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
