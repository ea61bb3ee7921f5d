/*
 * Keeps a list of time-stamped samples, newest first, and turns it into a ribbon mesh whose colour
 * runs from head to tail with age. The owner calls AddSample and then RebuildMesh, with times from
 * the same clock; Start must have fetched the mesh before the first rebuild. The lifetime is the
 * shared control: it decides when a sample is dropped and how fast its colour fades. Fades are
 * therefore done by moving the lifetime toward its target, one step at the end of each rebuild
 * that draws something.
 */
#include "Managed/Game/SwingTrail.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/TrailSample.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void SwingTrail::ctor() {
    ribbonHeight = 2.0f;
    lifetime = 2.0f;
    minSampleDistance = 0.1f;
    lifetimeChangeRate = 1.0f;
    // Equal to the lifetime above, so a new trail does not tween until a target is set.
    targetLifetime = 2.0f;
    headColor = Color(1, 1, 1, 1);
    tailColor = Color(1, 1, 1, 0);
    samples = New<System::List<ScriptRef<TrailSample>>>();
}

// Both components must sit on this object, as neither result is checked before use.
void SwingTrail::Start() {
    trailMesh = GetComponent<OrvexEngine::MeshFilter>()->get_mesh();
    trailMaterial = GetComponent<OrvexEngine::MeshRenderer>()->get_material();
}

// The rate is the distance to the target over the duration: from 2 to 0.5 in 0.5 seconds gives 3
// per second. It is stored as a positive number; TweenLifetime picks the direction.
void SwingTrail::SetLifetime(float target, float duration) {
    targetLifetime = target;
    if (lifetime != targetLifetime) lifetimeChangeRate = std::fabs(targetLifetime - lifetime) / duration;
    // A cleared trail starts growing again from just above nothing. So does one that a fade left
    // with a sliver of lifetime: too short to keep two samples, it would never rebuild, so never
    // tween, and stay invisible.
    if (lifetime < kRegrowLifetime) lifetime = kRegrowLifetime;
}

// Sets the lifetime at once instead of tweening to it. With zero or less, Clear also sets the
// target to zero, so the target passed in does not survive.
void SwingTrail::ResetLifetime(float newLifetime, float target, float rate) {
    lifetime = newLifetime;
    targetLifetime = target;
    lifetimeChangeRate = rate;
    if (lifetime <= 0.0f) Clear();
}

// A lifetime of 2 faded over 0.5 seconds shrinks by 4 per second. The fade advances only through
// RebuildMesh, so the owner must keep calling that. An already empty trail keeps its old rate.
void SwingTrail::FadeOut(float duration) {
    targetLifetime = 0.0f;
    if (lifetime > 0.0f) lifetimeChangeRate = lifetime / duration;
}

// Has no effect before Start has fetched the material, and the colour is not remembered for later.
void SwingTrail::SetTint(Color colour) {
    if (trailMaterial) trailMaterial->SetColor(ScriptString::FromUtf8(kTintProperty), colour);
}

void SwingTrail::AddSample(float now) {
    lastPosition = get_transform()->get_position();
    lastTime = now;
    if (samples->get_Count() > 0) {
        // Measured against the newest stored sample, not the position of the last call, so slow
        // movement adds up until it exceeds the minimum. Squares are compared to avoid a root: 0.1
        // becomes 0.01.
        const Vector3 offset = samples->get_Item(0)->position - lastPosition;
        if (offset.get_sqrMagnitude() <= minSampleDistance * minSampleDistance) return;
    }
    currentSample = New<TrailSample>();
    currentSample->position = lastPosition;
    currentSample->up = keepWorldUp ? Vector3(0, 1, 0) : get_transform()->TransformDirection(Vector3(0, 1, 0));
    currentSample->creationTime = now;
    // Inserting at the front keeps the list ordered from newest to oldest, which the expiry loop
    // and the colour ramp in RebuildMesh rely on.
    samples->Insert(0, currentSample);
}

void SwingTrail::RebuildMesh(float now, float deltaTime) {
    // Emptied first, so that nothing stays visible when too few samples remain and old triangles
    // never point past a shorter vertex array.
    trailMesh->Clear();
    // The oldest sample is last, so the loop can stop at the first one still alive. With a
    // lifetime of 2, a sample made at 5 goes once now passes 7.
    while (samples->get_Count() > 0 && samples->get_Item(samples->get_Count() - 1)->creationTime + lifetime < now)
        samples->RemoveAt(samples->get_Count() - 1);
    const int32_t n = samples->get_Count();
    // A strip needs two samples. This return also skips the tween, so the lifetime stands still
    // meanwhile.
    if (n < 2) return;
    vertices = ScriptArrayOf<Vector3>::Create(2 * n);
    colors = ScriptArrayOf<Color>::Create(2 * n);
    uvs = ScriptArrayOf<Vector2>::Create(2 * n);
    // Samples are held in world space but the mesh is drawn relative to this object; without the
    // conversion the old part of the ribbon would move along with it.
    worldToLocal = get_transform()->get_worldToLocalMatrix();
    for (int32_t i = 0; i < n; ++i) {
        currentSample = samples->get_Item(i);
        // Age as a share of the lifetime, with the head pinned to 0. At age 0.5 of 2, u is 0.25,
        // and the default colours give an alpha of 0.75.
        const float u = i == 0 ? 0.0f : OrvexEngine::Mathf::Clamp01((now - currentSample->creationTime) / lifetime);
        (*vertices)[2 * i] = worldToLocal.MultiplyPoint(currentSample->position);
        (*vertices)[2 * i + 1] = worldToLocal.MultiplyPoint(currentSample->position + currentSample->up * ribbonHeight);
        (*uvs)[2 * i] = Vector2(u, 0);
        (*uvs)[2 * i + 1] = Vector2(u, 1);
        const Color colour = Color::Lerp(headColor, tailColor, u);
        (*colors)[2 * i] = colour;
        (*colors)[2 * i + 1] = colour;
    }
    // Each pair of neighbouring samples forms a quad of two triangles. Three samples give 12
    // indices; the first quad uses vertices 0, 1, 2 and 2, 1, 3.
    auto triangles = ScriptArrayOf<int32_t>::Create((n - 1) * 6);
    for (int32_t i = 0; i < n - 1; ++i) {
        const int32_t at = i * 6;
        (*triangles)[at] = 2 * i;
        (*triangles)[at + 1] = 2 * i + 1;
        (*triangles)[at + 2] = 2 * i + 2;
        (*triangles)[at + 3] = 2 * i + 2;
        (*triangles)[at + 4] = 2 * i + 1;
        (*triangles)[at + 5] = 2 * i + 3;
    }
    // Vertices go in before the triangles that index them.
    trailMesh->set_vertices(vertices);
    trailMesh->set_colors(colors);
    trailMesh->set_uv(uvs);
    trailMesh->set_triangles(triangles);
    TweenLifetime(deltaTime);
}

// The max and min stop the step at the target: from 0.1 toward 0 with a step of 0.2, the result is
// 0, not -0.1.
void SwingTrail::TweenLifetime(float deltaTime) {
    if (lifetime > targetLifetime) lifetime = std::max(lifetime - deltaTime * lifetimeChangeRate, targetLifetime);
    else if (lifetime < targetLifetime) lifetime = std::min(lifetime + deltaTime * lifetimeChangeRate, targetLifetime);
}

// The target is zeroed together with the lifetime; otherwise the tween would grow the trail back.
void SwingTrail::Clear() {
    targetLifetime = 0.0f;
    lifetime = 0.0f;
    if (!trailMesh) return;
    trailMesh->Clear();
    samples->Clear();
}

}  // namespace Game

ORVEX_REGISTER(Game::SwingTrail, Game::kGameImage, "", "SwingTrail") {
    c.field(ORVEX_FIELD(Public, ribbonHeight)).field(ORVEX_FIELD(Public, lifetime)).field(ORVEX_FIELD(Public, keepWorldUp))
     .field(ORVEX_FIELD(Public, minSampleDistance)).field(ORVEX_FIELD(Public, lifetimeChangeRate))
     .field(ORVEX_FIELD(Public, targetLifetime)).field(ORVEX_FIELD(Public, headColor)).field(ORVEX_FIELD(Public, tailColor))
     .field(ORVEX_FIELD(Private, samples)).field(ORVEX_FIELD(Private, trailMesh)).field(ORVEX_FIELD(Private, trailMaterial))
     .field(ORVEX_FIELD(Private, vertices)).field(ORVEX_FIELD(Private, colors)).field(ORVEX_FIELD(Private, uvs))
     .field(ORVEX_FIELD(Private, lastPosition)).field(ORVEX_FIELD(Private, lastTime))
     .field(ORVEX_FIELD(Private, currentSample)).field(ORVEX_FIELD(Private, worldToLocal))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, SetLifetime), {"target", "duration"})
     .method(ORVEX_METHOD(Public, ResetLifetime), {"lifetime", "target", "rate"})
     .method(ORVEX_METHOD(Public, FadeOut), {"duration"}).method(ORVEX_METHOD(Public, SetTint), {"colour"})
     .method(ORVEX_METHOD(Public, AddSample), {"now"}).method(ORVEX_METHOD(Public, RebuildMesh), {"now", "deltaTime"})
     .method(ORVEX_METHOD(Public, Clear));
}
