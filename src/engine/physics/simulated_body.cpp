/*
 * Wraps one Bullet rigid body per collider and the single Bullet world that they share. Making a
 * SimulatedBody adds its body to that world, and destroying it takes it out. In a step, SetMotion
 * puts in pose and velocities, SolveAll moves everything once, and GetMotion reads the outcome.
 * Bullet serves for contacts alone: gravity, drag and sleep are the Rigidbody's business.
 */
#include "engine/physics/simulated_body.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/global.h"
#include "engine/physics/bullet.h"

namespace millrace {
namespace {

// Enough for logs that jostle in water; nothing here is stacked high.
constexpr int kSolverIterations = 4;

// Bullet's own rule multiplies them.
btScalar LowerFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return std::min(a->getFriction(), b->getFriction());
}

struct Solver {
  Solver() {
    // This is a global of Bullet's, so it holds for every world in the program.
    gCalculateCombinedFrictionCallback = LowerFriction;
    // Rigidbody::Accelerate has already added gravity to the velocity; here it would count twice.
    world.setGravity({0, 0, 0});
    world.getSolverInfo().m_numIterations = kSolverIterations;
  }

  // The world points to the four members before it, so it has to stay last: it is then made last
  // and destroyed first.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

// Shared with the bodies, so that it outlives them in whatever order the program ends.
struct CurrentSolver {
  std::shared_ptr<Solver> solver = std::make_shared<Solver>();
};

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
  if (shape.IsCapsule()) return std::make_unique<btCapsuleShape>(BulletCapsule(shape));
  return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
}

btVector3 InertiaOf(const btConvexShape& shape, float mass) {
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

struct SimulatedBody::Parts {
  Parts(const ColliderShape& source, float mass)
      : shape(MakeShape(source)), body(mass, nullptr, shape.get(), InertiaOf(*shape, mass)) {}

  // The order matters here too: the body is made from the shape, so it must come after it, and the
  // solver goes last when the parts are destroyed.
  std::shared_ptr<Solver> solver = Global<CurrentSolver>().solver;
  std::unique_ptr<btConvexShape> shape;
  btRigidBody body;
};

SimulatedBody::SimulatedBody(const ColliderShape& shape, float mass)
    : halfExtents_(shape.halfExtents),
      radius_(shape.radius),
      mass_(mass),
      parts_(std::make_unique<Parts>(shape, mass)) {
  btRigidBody& body = parts_->body;
  // Set before the body is added, so that the world first meets it in its right place.
  body.setCenterOfMassTransform(BulletPose(shape));
  body.setFlags(0);  // No gyroscopic term: it is costly, and nothing spins fast.
  // Bullet would otherwise put slow bodies to sleep by its own rule, beside Rigidbody's
  // `sleeping_`.
  if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
  parts_->solver->world.addRigidBody(&body);
}

// The world holds a plain pointer to the body, so it must let go before `parts_` is freed.
SimulatedBody::~SimulatedBody() { parts_->solver->world.removeRigidBody(&parts_->body); }

// Size and mass are fixed when the body is made. Pose and friction can be set at any time, so they
// are not compared.
bool SimulatedBody::Suits(const ColliderShape& shape, float mass) const {
  return shape.halfExtents == halfExtents_ && shape.radius == radius_ && mass == mass_;
}

void SimulatedBody::SetFriction(float friction) { parts_->body.setFriction(friction); }

void SimulatedBody::SetMotion(const Motion& motion) {
  btRigidBody& body = parts_->body;
  body.setLinearVelocity(ToBullet(motion.velocity));
  body.setAngularVelocity(ToBullet(motion.angularVelocity));
  body.setCenterOfMassTransform(btTransform(ToBullet(motion.rotation), ToBullet(motion.center)));
}

SimulatedBody::Motion SimulatedBody::GetMotion() const {
  const btRigidBody& body = parts_->body;
  return {FromBullet(body.getCenterOfMassPosition()), FromBullet(body.getOrientation()),
          FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
}

void SimulatedBody::SolveAll(float seconds) {
  // With 0 substeps Bullet takes one step of just this length, instead of cutting the time into
  // fixed steps of its own.
  Global<CurrentSolver>().solver->world.stepSimulation(seconds, 0);
}

}  // namespace millrace
