/*
 * Splits the joint's effect into three scalar impulses, one across the axis, one from the spring
 * along it and one from the motor, and the reaction getters turn these into a force and a torque
 * by multiplying by the inverse step.
 */
#pragma once
// Keeps an anchor of body B on a line through body A, with a spring along it and a rotational motor.
#include "Runtime/Physics2D/Library/p2Joint.h"

struct p2WheelJointDef : p2JointDef {
    p2Vec2 localAnchorA;
    p2Vec2 localAnchorB;
    p2Vec2 localAxisA;
    bool enableMotor;
    float maxMotorTorque;
    float motorSpeed;
    float frequencyHz;
    float dampingRatio;
};

class p2WheelJoint : public p2Joint {
public:
    explicit p2WheelJoint(const p2WheelJointDef* def);

    p2Vec2 WorldAnchorA() const override;
    p2Vec2 WorldAnchorB() const override;
    // With m_impulse 3, m_springImpulse 4 and an inverseDt of 50, the force is 150 along m_ay plus
    // 200 along m_ax. The motor adds nothing here; its share appears only in ReactionTorque.
    p2Vec2 ReactionForce(float inverseDt) const override {
        return inverseDt * (m_impulse * m_ay + m_springImpulse * m_ax);
    }
    float ReactionTorque(float inverseDt) const override { return inverseDt * m_motorImpulse; }
    void Dump() override;
    void PrepareVelocitySolve(const p2SolverContext& context) override;
    void SolveVelocity(const p2SolverContext& context) override;
    bool SolvePosition(const p2SolverContext& context) override;

    float m_frequencyHz;
    float m_dampingRatio;
    p2Vec2 m_localAnchorA;
    p2Vec2 m_localAnchorB;
    p2Vec2 m_localXAxisA;
    p2Vec2 m_localYAxisA;
    float m_impulse;
    float m_motorImpulse;
    float m_springImpulse;
    float m_maxMotorTorque;
    float m_motorSpeed;
    bool m_enableMotor;

    p2JointBodyCache m_a, m_b;
    p2Vec2 m_ax, m_ay;
    float m_sAx, m_sBx;
    float m_sAy, m_sBy;
    float m_mass;
    float m_motorMass;
    float m_springMass;
    float m_bias;
    float m_gamma;
};
