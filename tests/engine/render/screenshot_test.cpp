// Screenshots: GL hands rows bottom-up, the PNG must come out top-down.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/render/screenshot.hpp"
#include "support/temp_world.hpp"

using namespace engine;

TEST(ScreenshotTest, RowsAreFlippedIntoTheFile) {
    TempDir dir;
    std::string path = dir.path() + "/shot.png";
    // 1 x 2: the bottom row red, the top row blue, as glReadPixels returns them.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_EQ(WritePngBottomUp(path, 1, 2, rgba), "");
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the stride at four bytes a pixel, so byte 2 is the first pixel's
    // blue and byte 4 the second pixel's red, whatever channels the file holds.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixels[2], 255) << "the file's first row is the top one: blue";
    EXPECT_EQ(pixels[4], 255) << "then red";
    stbi_image_free(pixels);
}

TEST(ScreenshotTest, RefusesTooFewPixelsAndNumbersNewFiles) {
    TempDir dir;
    // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes and gets 4, so the writer answers with an error
    // text; an empty string means success.
    EXPECT_EQ(WritePngBottomUp(dir.path() + "/x.png", 2, 2, std::vector<uint8_t>(4)), "no pixels to write");
    std::string first = NextScreenshotPath(dir.path());
    EXPECT_EQ(std::filesystem::path(first).filename(), "screenshot-0001.png");
    // The file has to exist before the path is asked for again, since the next number depends on
    // what is in the directory.
    ASSERT_EQ(WritePngBottomUp(first, 1, 1, {1, 2, 3, 255}), "");
    EXPECT_EQ(std::filesystem::path(NextScreenshotPath(dir.path())).filename(), "screenshot-0002.png");
}
