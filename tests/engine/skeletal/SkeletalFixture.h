// Loads the sample skeleton of the skeletal tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/skeletal/SkeletonJson.h"

inline std::string CubFile() {
    return std::string(COLOURING_FIXTURES) + "/skeletal/cub/cub.json";
}

// A failed read records a test failure with the reader's message and yields null, so callers
// assert on the pointer before using it.
inline std::shared_ptr<const engine::SkeletonData> LoadCub() {
    auto data = engine::SkeletonJson::ReadFile(CubFile());
    EXPECT_TRUE(data) << data.error();
    return data ? *data : nullptr;
}
