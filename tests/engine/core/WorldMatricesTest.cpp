// The transforms' matrices worked out the short way give the long way's answers bit for bit: TRS against its
// three products, and world matrices shared down a tree against each node's own walk to the root. Pictures are
// compared exactly, so the drawing pass may use either.
#include "engine/core/WorldMatrices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

TEST(WorldMatrices, TrsIsTheProductOfItsThreePartsBitForBit) {
    struct Case {
        Vector3 t;
        Vector3 eulerDegrees;
        Vector3 s;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},               // identity
        {{-0.0f, 12.5f, -3}, {0, 0, 0}, {-1, 1, 1}},     // mirrored, a negative zero moved
        {{640, 400, 0}, {0, 0, 90}, {0.37f, 0.37f, 1}},  // a character turned a quarter
        {{-812.25f, 7.125f, 0}, {0, 180, 33.3f}, {-0.3f, 2.5f, -1}},
        {{1e-7f, -1e7f, 5}, {17, -45, 123}, {0, 1e-3f, 3}},  // a zero scale
    };
    for (const Case& c : cases) {
        const Quaternion r = Quaternion::Euler(c.eulerDegrees);
        EXPECT_TRUE(SameBits(Matrix4x4::TRS(c.t, r, c.s),
                             Matrix4x4::Translate(c.t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(c.s)))
            << c.t.x << " " << c.eulerDegrees.z << " " << c.s.x;
    }
}

TEST(WorldMatrices, SharedWalksGiveEachNodeItsOwnWorldMatrix) {
    Runtime runtime;
    GameObject& root = GameObject::CreateUI("root");
    root.transform().SetLocalPosition({-400, 120, 0});
    root.transform().SetLocalScale({1.25f, 1.25f, 1});
    GameObject& content = GameObject::CreateUI("content", &root.transform());
    content.transform().SetLocalPosition({-3517.5f, 0, 0});
    GameObject& toy = GameObject::CreateUI("toy", &content.transform());
    toy.transform().SetLocalPosition({812.3f, -40, 0});
    toy.transform().SetLocalRotation(Quaternion::Euler(0, 0, -12));
    GameObject& part = GameObject::CreateUI("part", &toy.transform());
    part.transform().SetLocalScale({-0.5f, 0.5f, 1});
    GameObject& sibling = GameObject::CreateUI("sibling", &content.transform());
    sibling.transform().SetLocalPosition({9000, 0, 0});

    WorldMatrices world;
    // The deepest first, so the others are answered from what its walk left behind.
    for (GameObject* object : {&part, &toy, &sibling, &content, &root, &part})
        EXPECT_TRUE(SameBits(world.Of(object->transform()), object->transform().localToWorldMatrix()))
            << object->name();
}

}  // namespace
