// The photograph of the demo's first room: a small JPEG drawn here, so the now
// screen has a picture to show.
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "demo/demo.h"

void WriteDemoPhotographs(College& model) {
    if (model.rooms.empty()) return;
    const std::string path = model.config.photoFolder + model.rooms[1].number + ".jpg";
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return;
    constexpr int kWidth = 160, kHeight = 120;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    // A wall, a floor and a dark grand piano.
    std::vector<JSAMPLE> row(kWidth * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The body spans rows 56–69 across columns 41–119; from row 70 only columns 41–59 and
            // 101–119 stay dark, which draws two legs down to row 94.
            const bool piano = y > 55 && y < 95 && x > 40 && x < 120 && (y < 70 || x < 60 || x > 100);
            const bool floor = y >= 85;
            JSAMPLE* p = &row[x * 3];
            p[0] = piano ? 30 : floor ? static_cast<JSAMPLE>(150 - (y - 85)) : static_cast<JSAMPLE>(200 + y / 4);
            p[1] = piano ? 25 : floor ? 100 : static_cast<JSAMPLE>(190 + x / 10);
            p[2] = piano ? 25 : floor ? 60 : 160;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}
