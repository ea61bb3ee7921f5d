/*
 * Keeps the project's 2-D physics settings within bounds and hands them to the library. Reset
 * fills in defaults, Transfer reads or writes the fields, CheckConsistency clamps them, and
 * FinishLoad passes them to the world's gravity and the solver's tuning record. CheckConsistency
 * itself passes nothing on, so it must run before FinishLoad for the solver to get the clamped
 * values. The class callbacks also start and stop the 2-D module.
 */
#include "Runtime/Physics2D/Physics2DSettings.h"

#include <algorithm>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Serialize/Vector2fTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDegreesToRadians = 0.017453292f;
// The floor is above zero, so that no tuning value stays zero or negative once it has been
// clamped.
constexpr float kTuningMinimum = 0.0001f;
constexpr float kTuningMaximum = 1000000.0f;

float ClampTuning(float value) { return ClampOrLow(value, kTuningMinimum, kTuningMaximum); }

// The 3-D solver's own bound: a damaged file's count in the billions would stall every step.
constexpr int kIterationsMaximum = 100;

// Zero and negative counts become 1 without a word, while a count above the maximum is cut with a
// warning: -5 gives 1, 8 stays 8, and 500 gives 100.
int ClampIterations(int value, const char* name) {
    if (value <= kIterationsMaximum) return std::max(value, 1);
    WarningString(FormatString("Physics2DSettings: %s of %d is above %d; %d is used", name, value, kIterationsMaximum,
                               kIterationsMaximum));
    return kIterationsMaximum;
}

}}  // namespace ::ORVEX_FILE_ID

// The cast is unchecked and a null slot stays null, so callers have to test the result.
Physics2DSettings* GetPhysics2DSettingsPtr() {
    return static_cast<Physics2DSettings*>(GetManagerPtrFromContext(kPhysics2DSettingsIndex));
}

// Reset gives the fields their first values and also fills the solver's tuning, so the solver has
// defaults before any settings are loaded.
Physics2DSettings::Physics2DSettings(MemoryLabel label) : GlobalGameManager(label) { Reset(); }

void Physics2DSettings::Reset() {
    GlobalGameManager::Reset();
    m_Gravity = Vector2f(0.0f, -9.81f);
    m_DefaultMaterial = nullptr;
    m_VelocityIterations = 8;
    m_PositionIterations = 3;
    m_VelocityThreshold = 1.0f;
    m_MaxLinearCorrection = 0.2f;
    // An angle in degrees, as are the rotation speed and the angular sleep tolerance below;
    // UpdateTuning converts all three to radians.
    m_MaxAngularCorrection = 8.0f;
    m_MaxTranslationSpeed = 100.0f;
    m_MaxRotationSpeed = 360.0f;
    m_BaumgarteScale = 0.2f;
    m_BaumgarteTimeOfImpactScale = 0.75f;
    m_TimeToSleep = 0.5f;
    m_LinearSleepTolerance = 0.01f;
    m_AngularSleepTolerance = 2.0f;
    m_RaycastsHitTriggers = true;
    m_RaycastsStartInColliders = true;
    m_ChangeStopsCallbacks = false;
    // Only the tuning is passed on here; the world's gravity is left alone until ApplyGravity
    // runs.
    UpdateTuning();
    KeepLayerRows();
}

// Rows already present are left as they are; missing ones are added with every bit set, so a new
// layer collides with all others. Rows beyond the layer count are cut off. GetIgnoreLayerCollision
// indexes the matrix without checking its size and depends on this.
void Physics2DSettings::KeepLayerRows() { m_LayerCollisionMatrix.resize(kLayerCount, 0xFFFFFFFFu); }

void Physics2DSettings::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    m_VelocityIterations = ClampIterations(m_VelocityIterations, "m_VelocityIterations");
    m_PositionIterations = ClampIterations(m_PositionIterations, "m_PositionIterations");
    // A gravity that is infinite or no number would reach every dynamic body each step; one beyond the
    // tuning range, times a body's gravity scale, overflowed to infinity and put the body's island back
    // at the origin at every step.
    if (!IsFinite(m_Gravity)) m_Gravity = Vector2f(0.0f, -9.81f);
    m_Gravity = Vector2f(ClampOrZero(m_Gravity.x, kTuningMaximum), ClampOrZero(m_Gravity.y, kTuningMaximum));
    // Goes through pointers so that each field is clamped in place. A new tuning field has to be
    // added to this list as well as to Reset, UpdateTuning and Transfer.
    for (float* value : {&m_VelocityThreshold, &m_MaxLinearCorrection, &m_MaxAngularCorrection, &m_MaxTranslationSpeed,
                         &m_MaxRotationSpeed, &m_BaumgarteScale, &m_BaumgarteTimeOfImpactScale, &m_TimeToSleep,
                         &m_LinearSleepTolerance, &m_AngularSleepTolerance})
        *value = ClampTuning(*value);
    KeepLayerRows();
}

void Physics2DSettings::FinishLoad(int awakeMode) {
    GlobalGameManager::FinishLoad(awakeMode);
    ApplyGravity();
    UpdateTuning();
}

void Physics2DSettings::UpdateTuning() const {
    using namespace ORVEX_FILE_ID;
    // The library's own record, taken by reference: a write here counts for the solver at once,
    // without going through the world.
    p2SolverTuning& tuning = p2GetSolverTuning();
    tuning.velocityThreshold = m_VelocityThreshold;
    tuning.maxLinearCorrection = m_MaxLinearCorrection;
    // 8 degrees become about 0.14 radians.
    tuning.maxAngularCorrection = m_MaxAngularCorrection * kDegreesToRadians;
    tuning.maxTranslation = m_MaxTranslationSpeed;
    // The squares are stored beside their limits and must change with them: a speed of 100 goes
    // with 10000. For rotation the square is taken after the conversion to radians.
    tuning.maxTranslationSquared = m_MaxTranslationSpeed * m_MaxTranslationSpeed;
    const float maxRotation = m_MaxRotationSpeed * kDegreesToRadians;
    tuning.maxRotation = maxRotation;
    tuning.maxRotationSquared = maxRotation * maxRotation;
    tuning.baumgarte = m_BaumgarteScale;
    tuning.toiBaumgarte = m_BaumgarteTimeOfImpactScale;
    tuning.timeToSleep = m_TimeToSleep;
    tuning.linearSleepTolerance = m_LinearSleepTolerance;
    tuning.angularSleepTolerance = m_AngularSleepTolerance * kDegreesToRadians;
}

void Physics2DSettings::ApplyGravity() const {
    p2World* world = GetPhysics2DWorld();
    if (world == nullptr) return;
    world->SetGravity(p2Vec2(m_Gravity.x, m_Gravity.y));
    // Zero gravity would set nothing in motion, so sleeping bodies are left asleep.
    if (m_Gravity.x == 0.0f && m_Gravity.y == 0.0f) return;
    // A sleeping body would not feel the new gravity until something else woke it. Static and
    // kinematic bodies, and those with a gravity scale of 0, are not moved by gravity and are
    // passed over.
    for (p2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
        if (body->GetType() == p2_dynamicBody && body->m_gravityScale != 0.0f) body->SetAwake(true);
}

bool Physics2DSettings::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // Checked before the row index and the shift, which are only valid inside the range. A bad
    // layer logs an error and counts as not ignored.
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        ErrorString(FormatString("Failed GetIgnoreLayerCollision : layer numbers must be between 0 and %d", kLayerCount - 1));
        return false;
    }
    // A set bit means the layers collide. With row 3 at 0xFFFFFFDF bit 5 is clear, and (3, 5) is
    // ignored. Only layerA's row is read, so the answer is the same for (5, 3) only if row 5 has
    // bit 3 clear too.
    return (m_LayerCollisionMatrix[size_t(layerA)] & (1u << layerB)) == 0;
}

PhysicsMaterial2D* Physics2DSettings::GetDefaultMaterial() const { return m_DefaultMaterial; }
// Only the field changes; no collider is told from here.
void Physics2DSettings::SetDefaultMaterial(PhysicsMaterial2D* material) { m_DefaultMaterial = material; }

void Physics2DSettings::RegisterClass() {
    // The base class may not be registered yet, and it has to be known before a class that names
    // it as parent.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassPhysics2DSettings, kClassGlobalGameManager, "Physics2DSettings",
                          sizeof(Physics2DSettings), &ProduceObject<Physics2DSettings>, false);
}

void Physics2DSettings::PostInitializeClass() {
    // Data saved under the old name m_DeleteStopsCallbacks is read into m_ChangeStopsCallbacks.
    RegisterRenamedField("Physics2DSettings", "m_DeleteStopsCallbacks", "m_ChangeStopsCallbacks");
    InitializePhysics2DModule();
}

void Physics2DSettings::CleanupClass() { CleanupPhysics2DModule(); }

ORVEX_REGISTER_CLASS_CALLBACKS(Physics2DSettings, kClassPhysics2DSettings, &Physics2DSettings::RegisterClass, nullptr,
                               &Physics2DSettings::PostInitializeClass, &Physics2DSettings::CleanupClass)

template <class TransferFunction>
void Physics2DSettings::Transfer(TransferFunction& transfer) {
    // One list serves reading and writing, so the names and their order are the stored format;
    // moving a line changes what existing data means.
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_Gravity, "m_Gravity");
    transfer.Transfer(m_DefaultMaterial, "m_DefaultMaterial");
    transfer.Transfer(m_VelocityIterations, "m_VelocityIterations");
    transfer.Transfer(m_PositionIterations, "m_PositionIterations");
    transfer.Transfer(m_VelocityThreshold, "m_VelocityThreshold");
    transfer.Transfer(m_MaxLinearCorrection, "m_MaxLinearCorrection");
    transfer.Transfer(m_MaxAngularCorrection, "m_MaxAngularCorrection");
    transfer.Transfer(m_MaxTranslationSpeed, "m_MaxTranslationSpeed");
    transfer.Transfer(m_MaxRotationSpeed, "m_MaxRotationSpeed");
    transfer.Transfer(m_BaumgarteScale, "m_BaumgarteScale");
    transfer.Transfer(m_BaumgarteTimeOfImpactScale, "m_BaumgarteTimeOfImpactScale");
    transfer.Transfer(m_TimeToSleep, "m_TimeToSleep");
    transfer.Transfer(m_LinearSleepTolerance, "m_LinearSleepTolerance");
    transfer.Transfer(m_AngularSleepTolerance, "m_AngularSleepTolerance");
    transfer.Transfer(m_RaycastsHitTriggers, "m_RaycastsHitTriggers");
    transfer.Transfer(m_RaycastsStartInColliders, "m_RaycastsStartInColliders");
    transfer.Transfer(m_ChangeStopsCallbacks, "m_ChangeStopsCallbacks");
    // The three flags before this can leave the position uneven; aligning puts the matrix at a
    // regular boundary, the same for reading and writing.
    transfer.Align();
    transfer.Transfer(m_LayerCollisionMatrix, "m_LayerCollisionMatrix");
    // A short matrix from old or damaged data still answers for every layer.
    if (transfer.IsReading()) KeepLayerRows();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Physics2DSettings)
