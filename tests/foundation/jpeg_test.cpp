/*
 * Writes the demo photograph for one room into a temporary photo folder and decodes it. The file
 * is then overwritten with damaged contents, and each decode must return false.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "base/files.h"
#include "demo/demo.h"

namespace {

TEST(Jpeg, DecodesTheDemoPhotographAndRefusesDamagedFiles) {
    TempFolder dir;
    College college;
    college.config.photoFolder = dir.path() + "/";
    Room room;
    room.number = "101";
    college.rooms.push_back(room);
    WriteDemoPhotographs(college);
    // The photograph is named after the room number.
    const std::string path = dir.path() + "/101.jpg";

    RgbImage image;
    ASSERT_TRUE(DecodeJpegFile(path, image));
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.height, 120);
    EXPECT_EQ(image.pixels.size(), 160u * 120u * 3u);

    const std::string whole = ReadFileBytes(path);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"header only", whole.substr(0, 200)},
        {"not a picture", "Это не фотография"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        WriteFileAtomically(path, c.bytes);
        EXPECT_FALSE(DecodeJpegFile(path, image)) << c.what;
        // The image was filled by the successful decode before the first case, so this shows a
        // failed decode clears it.
        EXPECT_TRUE(image.empty()) << c.what;
    }
    // A missing file also gives false rather than throwing.
    EXPECT_FALSE(DecodeJpegFile(dir.path() + "/none.jpg", image));
}

}  // namespace
