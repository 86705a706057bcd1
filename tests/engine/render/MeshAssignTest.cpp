/*
 * Checks that mesh data and queued draws reuse memory: a second assign of equal length must keep
 * the vertex buffer, and a drained draw queue must hand out its next frame with the earlier room.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

TEST(MeshAssignTest, AssignsCopyIntoTheStorageTheMeshHasAndRefuseUnknownChannels) {
    Mesh mesh;
    std::array<Vector3, 3> positions{Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 4, 0}};
    mesh.AssignVertices(positions);
    const Vector3* storage = mesh.vertices().data();
    positions[1] = {6, 0, 0};
    mesh.AssignVertices(positions);
    EXPECT_EQ(mesh.vertices().data(), storage);  // rewritten in place
    EXPECT_EQ(mesh.vertices()[1].x, 6);
    // The bounds follow the second assign: the largest x goes from 2 to 6.
    EXPECT_EQ(mesh.bounds().max().x, 6);

    const std::array<Vector2, 3> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}};
    ASSERT_TRUE(mesh.AssignUVs(1, uvs).ok());
    ASSERT_TRUE(mesh.AssignUVs(2, uvs).ok());
    EXPECT_EQ(mesh.uv2().size(), 3u);
    EXPECT_EQ(mesh.uv3()[2].y, 1);
    // Channels 1 and 2 fill uv2 and uv3; 3 is refused, and the base uv set stays empty throughout.
    EXPECT_FALSE(mesh.AssignUVs(3, uvs).ok());
    EXPECT_TRUE(mesh.uv().empty());
}

TEST(MeshAssignTest, TheDrawQueueKeepsItsRoomForTheNextFrame) {
    auto mesh = std::make_shared<Mesh>();
    auto material = engine::Material::Create("Unlit/Color");
    ASSERT_TRUE(material);
    // The queue is static, so draws left by earlier code would upset the count of 40.
    engine::Graphics::TakeQueuedDraws();
    for (int i = 0; i < 40; ++i)
        engine::Graphics::DrawMesh(mesh, engine::Matrix4x4::identity(), material, 9);
    EXPECT_EQ(engine::Graphics::TakeQueuedDraws().size(), 40u);
    // The next frame's 40 draws fit the room the queue kept.
    engine::Graphics::DrawMesh(mesh, engine::Matrix4x4::identity(), material, 9);
    const std::vector<engine::QueuedDraw> next = engine::Graphics::TakeQueuedDraws();
    EXPECT_EQ(next.size(), 1u);
    // One draw alone would not need room for 40.
    EXPECT_GE(next.capacity(), 40u);
    engine::Graphics::TakeQueuedDraws();
}
