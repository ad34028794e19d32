// Decoding a JPEG file (the room photographs) into RGB pixels with libjpeg.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // rows of width x 3 bytes, top to bottom
    bool empty() const { return width == 0 || height == 0; }
};

// False, with `image` empty, for a missing file, a file that is no JPEG or one cut short.
bool DecodeJpegFile(const std::string& path, RgbImage& image);
