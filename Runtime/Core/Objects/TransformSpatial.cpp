// The world-space side of Transform: positions, rotations, points, directions and matrices.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

namespace { namespace ORVEX_FILE_ID {

// Scales of this size or smaller count as zero in SafeReciprocal, so undoing a flattened axis
// gives 0 instead of a huge number.
constexpr float kInverseScaleEpsilon = 1e-5f;
constexpr float kAxisEpsilon = 1e-5f;
constexpr float kDegreesToRadians = 0.017453294f;
constexpr float kRadiansToDegrees = 57.295776f;
// Size of the on-stack ancestor arrays in InverseTransformPoint and GetLocalToWorldMatrixAndType.
// Both take deeper chains by another route, so it limits stack use and not the depth of a
// hierarchy.
constexpr int kMatrixCollectDepth = 31;

// A scale of 0.5 gives 2, while 0.000001 gives 0 rather than a million. A scale of no number fails
// the comparison and gives 0 as well.
float SafeReciprocal(float s) { return std::fabs(s) > kInverseScaleEpsilon ? 1.0f / s : 0.0f; }

// An axis too short to give a direction, or one of no number or past the float range when
// squared, gives no rotation, nor does an angle of no number or an infinite one (its sine is
// none): a rotation of no number would be stored and spread to every child.
bool RotatesAbout(const Vector3f& axis, float radians) {
    const float squared = SqrMagnitude(axis);
    return squared > kAxisEpsilon && std::isfinite(squared) && std::isfinite(radians);
}

// The axis must have length 1, or the quaternion is not a unit one. A quarter turn about y gives
// (0, 0.707, 0, 0.707), the sine and cosine of half the angle.
Quaternionf AngleAxis(float angle, const Vector3f& axis) {
    const float s = std::sin(angle * 0.5f);
    return Quaternionf(axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f));
}

// The scale stands on the right, so a vector is scaled along the object's own axes before it is
// rotated.
Matrix3x3f RotationAndScale(const Quaternionf& rotation, const Vector3f& scale) {
    Matrix3x3f r;
    QuaternionToMatrix(rotation, r);
    Matrix3x3f s;
    s.SetScale(scale);
    return r * s;
}

// A parent scaled to a few float steps above 0 overflows the inverse to infinity, and infinity
// times 0 gives no number: such an inverse is taken as a singular one's, all zero, as for a
// parent of scale 0.
void InvertOrZero(Matrix3x3f& m) {
    m.Invert();
    if (!std::all_of(std::begin(m.m_Data), std::end(m.m_Data), [](float v) { return std::isfinite(v); }))
        m.SetScale(Vector3f(0.0f, 0.0f, 0.0f));
}

}}  // namespace ::ORVEX_FILE_ID

// Trusts m_InternalTransformType to match m_LocalScale: under kNoScaleTransform the scale is not
// read at all, so code that writes the scale must bring the type up to date.
Matrix4x4f Transform::LocalMatrix() const {
    Matrix4x4f m;
    if (m_InternalTransformType == kNoScaleTransform)
        m.SetTR(m_LocalPosition, m_LocalRotation);
    else
        m.SetTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    return m;
}

// The local position is already in the parent's space, so the walk starts at the parent and the
// object's own rotation and scale play no part. Local (1, 0, 0) under an unrotated parent at (5,
// 0, 0) with scale 2 gives 2 + 5, so (7, 0, 0).
Vector3f Transform::GetPositionUnderParents() {
    Vector3f p = m_LocalPosition;
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent())
        p = RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, p)) + a->m_LocalPosition;
    return p;
}

Quaternionf Transform::GetRotation() {
    Quaternionf q = m_LocalRotation;
    // Each ancestor goes on the left, since its rotation applies after those below it. Scales are
    // left out, so a mirroring negative scale does not show in the result.
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent()) q = a->m_LocalRotation * q;
    return q;
}

void Transform::GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) {
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent()) {
        position = RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, position)) + a->m_LocalPosition;
        rotation = a->m_LocalRotation * rotation;
    }
}

// The same walk as GetPositionAndRotation, which also folds the scale kinds of the object and its
// ancestors into the returned value.
int Transform::GetPositionAndRotationWithTransformType(Vector3f& position, Quaternionf& rotation) {
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    int kind = m_InternalTransformType;
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent()) {
        position = RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, position)) + a->m_LocalPosition;
        rotation = a->m_LocalRotation * rotation;
        kind = CombineScaleKinds(a->m_InternalTransformType, kind);
    }
    return kind;
}

// Writes the local position and tells nobody; the calling setter decides whether
// SendTransformChanged follows.
void Transform::StoreWorldPosition(const Vector3f& position) {
    Transform* parent = GetParent();
    if (parent == nullptr) {
        m_LocalPosition = position;
        return;
    }
    // A point the parents scale past the float range turns to no number where the next level's
    // rotation multiplies its infinity by 0; stored, it would hide the object and its children for good.
    const Vector3f local = parent->InverseTransformPoint(position);
    if (!HasNoNumber(local)) m_LocalPosition = local;
}

void Transform::StoreWorldRotation(const Quaternionf& rotation, bool normalise) {
    Transform* parent = GetParent();
    // World rotation is parent times local, so the parent's is undone from the left. The conjugate
    // equals the inverse only for a unit quaternion, so this relies on the ancestors' rotations
    // being normalised.
    const Quaternionf local = parent != nullptr ? Conjugate(parent->GetRotation()) * rotation : rotation;
    m_LocalRotation = normalise ? NormalizeRotationGuarded(local) : local;
}

void Transform::SetPosition(const Vector3f& position) {
    StoreWorldPosition(position);
    SendTransformChanged(kChangePosition);
}

void Transform::SetRotation(const Quaternionf& rotation) {
    StoreWorldRotation(rotation, true);
    SendTransformChanged(kChangeRotation);
}

void Transform::SetRotationUnchecked(const Quaternionf& rotation) {
    StoreWorldRotation(rotation, false);
    SendTransformChanged(kChangeRotation);
}

void Transform::SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation) {
    StoreWorldPosition(position);
    StoreWorldRotation(rotation, true);
    // One notice with both flags, sent after both values are stored, so that a receiver does not
    // meet the new position with the old rotation.
    SendTransformChanged(kChangePosition | kChangeRotation);
}

void Transform::SetPositionAndRotationSilently(const Vector3f& position, const Quaternionf& rotation) {
    StoreWorldPosition(position);
    StoreWorldRotation(rotation, true);
}

void Transform::SetPositionSilently(const Vector3f& position) { StoreWorldPosition(position); }
// The rotation is stored without normalising, unlike in SetPositionAndRotationSilently, so the
// caller should pass a unit quaternion.
void Transform::SetRotationSilently(const Quaternionf& rotation) { StoreWorldRotation(rotation, false); }

void Transform::SetLocalEulerAngles(const Vector3f& degrees) {
    Quaternionf rotation;
    EulerToQuaternion(degrees * ORVEX_FILE_ID::kDegreesToRadians, rotation);
    SetLocalRotation(rotation);
}

Vector3f Transform::GetLocalEulerAngles() {
    Vector3f euler;
    // The stored rotation may not be of unit length, since SetRotationUnchecked and
    // SetRotationSilently keep what they are given, so it is normalised before the conversion.
    QuaternionToEuler(NormalizeRotationGuarded(m_LocalRotation), euler);
    return euler * ORVEX_FILE_ID::kRadiansToDegrees;
}

// Moving the object shifts its local points by the same amount, so the offset between position and
// point is kept. With the object at (1, 0, 0), its point at (3, 0, 0) and the target at (10, 0,
// 0), the answer is (8, 0, 0).
Vector3f Transform::CalculatePositionForLocalPointAt(const Vector3f& target, const Vector3f& localPoint) {
    return target - TransformPoint(localPoint) + GetPosition();
}

void Transform::MoveLocalPointTo(const Vector3f& target, const Vector3f& localPoint) {
    SetPosition(CalculatePositionForLocalPointAt(target, localPoint));
}

Matrix3x3f Transform::GetWorldRotationAndScale() {
    Matrix3x3f world = ORVEX_FILE_ID::RotationAndScale(m_LocalRotation, m_LocalScale);
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent())
        world = ORVEX_FILE_ID::RotationAndScale(a->m_LocalRotation, a->m_LocalScale) * world;
    return world;
}

// Takes the world rotation off the combined matrix and reads the diagonal. Shear from a
// non-uniformly scaled ancestor lies off the diagonal and is lost: a child turned 45 degrees about
// z under a parent of scale (2, 1, 1) reports (1.5, 1.5, 1).
Vector3f Transform::GetLossyScale() {
    Matrix3x3f inverseRotation;
    QuaternionToMatrix(Conjugate(GetRotation()), inverseRotation);
    const Matrix3x3f w = inverseRotation * GetWorldRotationAndScale();
    return Vector3f(w.Get(0, 0), w.Get(1, 1), w.Get(2, 2));
}

void Transform::SetWorldRotationAndScale(const Matrix3x3f& worldRotationAndScale) {
    const Vector3f previous = m_LocalScale;
    // With its own scale at 1, GetWorldRotationAndScale yields the parents' part times the local
    // rotation. Its inverse applied to the wanted matrix then leaves the local scale: under a
    // parent of scale 2, a wanted 6 gives 3. The local rotation is not changed, and what falls off
    // the diagonal is dropped.
    m_LocalScale = Vector3f(1.0f, 1.0f, 1.0f);
    Matrix3x3f inverse = GetWorldRotationAndScale();
    ORVEX_FILE_ID::InvertOrZero(inverse);
    const Matrix3x3f d = inverse * worldRotationAndScale;
    const Vector3f scale(d.Get(0, 0), d.Get(1, 1), d.Get(2, 2));
    // A world scale past the float range meets the inverse's 0s or infinities of the other sign:
    // a scale of no number would be kept for good, so the old one stays.
    m_LocalScale = HasNoNumber(scale) ? previous : scale;
    // Must follow the scale's final value, because LocalMatrix and the inverse methods skip the
    // scale by this type.
    RecalculateTransformType();
    SendTransformChanged(kChangePosition | kChangeRotation | kChangeScale);
}

Vector3f Transform::TransformPoint(const Vector3f& point) {
    Vector3f p = point;
    for (Transform* t = this; t != nullptr; t = t->GetParent())
        p = RotateVectorByQuat(t->m_LocalRotation, Scale(t->m_LocalScale, p)) + t->m_LocalPosition;
    return p;
}

// Undoes one level in the reverse of TransformPoint's order: position, then rotation, then scale.
// An axis of scale near 0 comes back as 0, since the original coordinate cannot be recovered.
Vector3f Transform::InverseLocalPoint(const Vector3f& point) const {
    using namespace ORVEX_FILE_ID;
    Vector3f v = RotateVectorByQuat(Conjugate(m_LocalRotation), point - m_LocalPosition);
    if (m_InternalTransformType != kNoScaleTransform)
        v = Scale(v, Vector3f(SafeReciprocal(m_LocalScale.x), SafeReciprocal(m_LocalScale.y), SafeReciprocal(m_LocalScale.z)));
    return v;
}

// The top's inverse goes first. The chain is gathered on a stack of its own rather than a call per
// level, so that a hierarchy of any depth is taken; the heap only past the nearest levels.
Vector3f Transform::InverseTransformPoint(const Vector3f& point) {
    using namespace ORVEX_FILE_ID;
    Transform* nearest[kMatrixCollectDepth];
    int count = 0;
    dynamic_array<Transform*> further(kMemTempAlloc);
    for (Transform* t = this; t != nullptr; t = t->GetParent()) {
        if (count < kMatrixCollectDepth) nearest[count++] = t;
        else further.push_back(t);
    }
    Vector3f p = point;
    // The later entries are nearer the top. In a chain of 33, further[1] is the top and goes
    // first, then further[0], then nearest[30] down to nearest[0], which is this transform.
    for (size_t i = further.size(); i-- > 0;) p = further[i]->InverseLocalPoint(p);
    for (int i = count; i-- > 0;) p = nearest[i]->InverseLocalPoint(p);
    return p;
}

// Only the rotation applies, so neither position nor scale changes the result and a direction
// keeps its length.
Vector3f Transform::TransformDirection(const Vector3f& direction) { return RotateVectorByQuat(GetRotation(), direction); }

Vector3f Transform::InverseTransformDirection(const Vector3f& direction) {
    return RotateVectorByQuat(Conjugate(GetRotation()), direction);
}

void Transform::RotateAroundLocal(const Vector3f& unitAxis, float radians) {
    // The turn is multiplied on the left, so the axis is read in the parent's space. Normalising
    // keeps rounding errors from building up over repeated turns.
    m_LocalRotation = Normalize(ORVEX_FILE_ID::AngleAxis(radians, unitAxis) * m_LocalRotation);
    SendTransformChanged(kChangeRotation);
}

void Transform::RotateAroundLocalSafe(const Vector3f& axis, float radians) {
    if (ORVEX_FILE_ID::RotatesAbout(axis, radians)) RotateAroundLocal(Normalize(axis), radians);
}

void Transform::RotateAround(const Vector3f& worldAxis, float radians) {
    const Vector3f local = InverseTransformDirection(worldAxis);
    // Tested after the conversion, so a parent rotation of no number is refused here too.
    if (!ORVEX_FILE_ID::RotatesAbout(local, radians)) return;
    // The axis is now in the object's own space, so the turn goes on the right; this equals
    // turning about the world axis. The position stays as it is.
    m_LocalRotation = Normalize(m_LocalRotation * ORVEX_FILE_ID::AngleAxis(radians, Normalize(local)));
    SendTransformChanged(kChangeRotation);
}

int Transform::CombinedScaleKindToRoot() {
    int kind = m_InternalTransformType;
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent()) kind = CombineScaleKinds(a->m_InternalTransformType, kind);
    return kind;
}

int Transform::GetLocalToWorldMatrixAndType(Matrix4x4f& matrix) {
    using namespace ORVEX_FILE_ID;
    if (m_CachedTransformMatrixValid) {
        matrix = m_CachedTransformMatrix;
        return m_CachedTransformType;
    }
    Transform* chain[kMatrixCollectDepth];
    int count = 0;
    Transform* stop = this;
    // Gathers transforms without a valid cache, from this one upward, until a cached ancestor, the
    // top or a full array ends it.
    while (stop != nullptr && !stop->m_CachedTransformMatrixValid && count < kMatrixCollectDepth) {
        chain[count++] = stop;
        stop = stop->GetParent();
    }
    // Deeper than the fixed array: fold the rest of the ancestry iteratively onto `stop`.
    if (stop != nullptr && !stop->m_CachedTransformMatrixValid) {
        Matrix4x4f m = stop->LocalMatrix();
        Transform* a = stop->GetParent();
        // Levels folded here get no cache of their own; only `stop` does. With 40 uncached levels,
        // the chain takes 31, `stop` is the 32nd, and the 8 above it stay uncached.
        for (; a != nullptr && !a->m_CachedTransformMatrixValid; a = a->GetParent()) m = a->LocalMatrix() * m;
        if (a != nullptr) m = a->m_CachedTransformMatrix * m;
        stop->m_CachedTransformMatrix = m;
        stop->m_CachedTransformType = static_cast<uint8_t>(stop->CombinedScaleKindToRoot());
        stop->m_CachedTransformMatrixValid = true;
    }
    // Runs from the topmost gathered level down to this one, so the parent's matrix and type are
    // already valid when a child reads them.
    for (int i = count - 1; i >= 0; --i) {
        Transform* t = chain[i];
        Transform* parent = t->GetParent();
        const Matrix4x4f local = t->LocalMatrix();
        if (parent != nullptr) {
            t->m_CachedTransformMatrix = parent->m_CachedTransformMatrix * local;
            t->m_CachedTransformType =
                static_cast<uint8_t>(CombineScaleKinds(parent->m_CachedTransformType, t->m_InternalTransformType));
        } else {
            t->m_CachedTransformMatrix = local;
            t->m_CachedTransformType = t->m_InternalTransformType;
        }
        t->m_CachedTransformMatrixValid = true;
    }
    matrix = m_CachedTransformMatrix;
    return m_CachedTransformType;
}

Matrix4x4f Transform::GetLocalToWorldMatrix() {
    Matrix4x4f m;
    GetLocalToWorldMatrixAndType(m);
    return m;
}

Matrix4x4f Transform::LocalInverseMatrix() const {
    using namespace ORVEX_FILE_ID;
    Matrix4x4f m;
    m.SetInverseTR(m_LocalPosition, m_LocalRotation);
    if (m_InternalTransformType != kNoScaleTransform) {
        Matrix4x4f s;
        s.SetScale(Vector3f(SafeReciprocal(m_LocalScale.x), SafeReciprocal(m_LocalScale.y), SafeReciprocal(m_LocalScale.z)));
        // The inverse scale goes on the left, to act after position and rotation are undone,
        // matching InverseLocalPoint.
        m = s * m;
    }
    return m;
}

// Multiplies the levels' inverses instead of inverting the world matrix, so a zero scale gives
// zeros along that axis rather than a failed inversion. Ancestors go on the right, as the top's
// inverse must act first.
Matrix4x4f Transform::GetWorldToLocalMatrix() {
    Matrix4x4f m = LocalInverseMatrix();
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent()) m = m * a->LocalInverseMatrix();
    return m;
}

// Leaves scale out of the axes only: the position still includes the ancestors' scales, so the
// origin lands where the full matrix puts it.
Matrix4x4f Transform::GetLocalToWorldMatrixNoScale() {
    Vector3f p;
    Quaternionf q;
    GetPositionAndRotation(p, q);
    Matrix4x4f m;
    m.SetTR(p, q);
    return m;
}

Matrix4x4f Transform::GetWorldToLocalMatrixNoScale() {
    Vector3f p;
    Quaternionf q;
    GetPositionAndRotation(p, q);
    Matrix4x4f m;
    m.SetInverseTR(p, q);
    return m;
}

// Under a non-uniform scale, world becomes position and rotation alone and scale takes the rest.
// Otherwise world keeps its scale, scale is the identity and uniformScale is the product of the x
// scales: 2 under a parent of 3 gives 6.
int Transform::SplitWorldMatrix(Matrix4x4f& world, Matrix4x4f& scale, float& uniformScale) {
    uniformScale = m_LocalScale.x;
    world = LocalMatrix();
    int kind = m_InternalTransformType;
    for (Transform* a = GetParent(); a != nullptr; a = a->GetParent()) {
        world = a->LocalMatrix() * world;
        uniformScale *= a->m_LocalScale.x;
        kind = CombineScaleKinds(a->m_InternalTransformType, kind);
    }
    if (kind & kScaleNonUniform) {
        Vector3f p;
        Quaternionf q;
        GetPositionAndRotation(p, q);
        Matrix4x4f inverse;
        inverse.SetInverseTR(p, q);
        scale = inverse * world;
        // The translation should cancel out; clearing it removes what rounding leaves behind.
        scale[12] = scale[13] = scale[14] = 0.0f;
        world.SetTR(p, q);
        // The scale matrix now carries the whole scale, so the product of the x scales no longer
        // describes it.
        uniformScale = 1.0f;
    } else {
        scale.SetIdentity();
    }
    return kind;
}

int Transform::GetWorldScaleMatrix(Matrix4x4f& scale) {
    Matrix4x4f world;
    const int kind = GetLocalToWorldMatrixAndType(world);
    // A uniform scale is put in the matrix here too, whereas SplitWorldMatrix returns the identity
    // for it.
    if (kind & (kScaleUniform | kScaleNonUniform)) {
        Vector3f p;
        Quaternionf q;
        GetPositionAndRotation(p, q);
        Matrix4x4f inverse;
        inverse.SetInverseTR(p, q);
        scale = inverse * world;
        scale[12] = scale[13] = scale[14] = 0.0f;
    } else {
        scale.SetIdentity();
    }
    return kind;
}
