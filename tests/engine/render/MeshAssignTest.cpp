#include <gtest/gtest.h>

#include <array>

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
    EXPECT_EQ(mesh.bounds().max().x, 6);

    const std::array<Vector2, 3> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}};
    ASSERT_TRUE(mesh.AssignUVs(1, uvs).ok());
    ASSERT_TRUE(mesh.AssignUVs(2, uvs).ok());
    EXPECT_EQ(mesh.uv2().size(), 3u);
    EXPECT_EQ(mesh.uv3()[2].y, 1);
    EXPECT_FALSE(mesh.AssignUVs(3, uvs).ok());
    EXPECT_TRUE(mesh.uv().empty());
}
