#pragma once
// Screenshots on disk and their comparison with golden images.

#include <string>

#include "engine/core/ImageData.h"

namespace eng {

// False, with a "VIDEO:" log line, when the file cannot be written.
bool WritePng(const std::string& path, const ImageData& image);
// Empty when the file is missing or not a picture.
ImageData ReadPng(const std::string& path);

struct ImageDifference {
    bool sameSize = false;
    double differingFraction = 1;  // pixels whose largest channel difference exceeds the tolerance
    int largestDifference = 255;   // over all channels and pixels
};
ImageDifference CompareImages(const ImageData& a, const ImageData& b, int channelTolerance);

// How many distinct colours a picture holds (capped), to tell a drawn frame from a blank one.
int CountColours(const ImageData& image, int cap = 4096);

}  // namespace eng
