// Internal to the kit: the force of a spring and damper taken at the end of the step, shared by the
// joints' springs and the wheels' suspensions.
#pragma once

namespace PhysicsKit {

// The force of a spring and damper on a coordinate `error` past its target, moving at `speed`, taken
// at the end of the step (the coordinate's inverse mass tells how far the force itself moves it):
// held for the step, a stiff spring on a light body overshoots further at each swing, and a strong
// damper reverses the motion it brakes. This one never does; for a soft spring it is the plain force.
inline float ImplicitSpringForce(float spring, float damper, float error, float speed, float inverseMass, float dt) {
    const float damping = damper + dt * spring;
    return -(spring * error + damping * speed) / (1.0f + dt * damping * inverseMass);
}

}  // namespace PhysicsKit
