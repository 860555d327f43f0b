// Game code includes these; none of them may bring Bullet along.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#if defined(BT_SCALAR_H) || defined(BT_VECTOR3_H) || defined(BT_COLLISION_WORLD_H)
#error "a public physics header includes Bullet"
#endif

#include <gtest/gtest.h>

// The real check is done by the preprocessor: had a header above pulled in Bullet, one of its
// include guards would be defined and the build would stop. Getting this far is the pass.
TEST(PublicHeaders, CompileWithoutBullet) { SUCCEED(); }
