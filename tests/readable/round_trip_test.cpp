#include <gtest/gtest.h>

#include "readable/current_writer.h"
#include "readable/model_loader.h"

namespace drovi {
namespace {

TEST(ReadableSkeleton, Links) {
    const LoadedModel loaded = LoadModelFromText("");
    EXPECT_EQ(loaded.model, nullptr);
}

}  // namespace
}  // namespace drovi
