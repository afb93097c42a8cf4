#pragma once
// Decoded sound: 16-bit samples, channels interleaved. Shared as shared_ptr<const AudioClip>.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    // Seconds at pitch 1 (0 for an empty or malformed clip).
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(static_cast<double>(Frames()) / sampleRate) : 0.0f;
    }
};

}  // namespace eng
