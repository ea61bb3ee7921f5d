#include "Classes/UI/Orientation.h"

#include <cmath>

#include "Platform/Device/DeviceModel.h"

int EngineOrientationFromInterface(int interfaceOrientation) {
    return interfaceOrientation >= 1 && interfaceOrientation <= 4 ? interfaceOrientation : 1;
}

int OrientationEnableBit(int interfaceOrientation) { return 1 << (EngineOrientationFromInterface(interfaceOrientation) - 1); }

int InterfaceOrientationFromEngine(int orientation) { return orientation >= 1 && orientation <= 4 ? orientation : 1; }

uint32_t SupportedOrientationMask(int orientation) { return 2u << (InterfaceOrientationFromEngine(orientation) - 1); }

DeviceTransform OrientationTransform(int orientation) {
    // Quarter turns, kept exact so that rotated bounds stay whole points.
    DeviceTransform t;
    if (orientation == 2) {
        t.a = -1;
        t.d = -1;
    } else if (orientation == 3 || orientation == 4) {
        const float sine = orientation == 3 ? 1.0f : -1.0f;
        t.a = 0;
        t.b = sine;
        t.c = -sine;
        t.d = 0;
    }
    return t;
}

void OrvexApplyRotation(DeviceView* view, int orientation) {
    if (!view) return;
    const float w = view->bounds.width;
    const float h = view->bounds.height;
    const DeviceTransform& current = view->transform;
    const DeviceTransform rotation = OrientationTransform(orientation);
    // M = inverse(C) followed by R, over the 2x2 part.
    float determinant = current.a * current.d - current.b * current.c;
    if (determinant == 0) determinant = 1;  // only rotations are ever set; never divide by 0
    const float ia = current.d / determinant, ib = -current.b / determinant;
    const float ic = -current.c / determinant, id = current.a / determinant;
    const float ma = ia * rotation.a + ib * rotation.c;
    const float mb = ia * rotation.b + ib * rotation.d;
    const float mc = ic * rotation.a + id * rotation.c;
    const float md = ic * rotation.b + id * rotation.d;
    view->transform = rotation;
    view->bounds = {0, 0, std::fabs(w * ma + h * mc), std::fabs(w * mb + h * md)};
}
