// The browser build's float trigonometry, made to give the desktop's results. musl's float
// sinf, cosf, asinf and atan2f (emscripten's C library) differ from glibc's in the last bit on
// a few inputs in a hundred; glibc's are correctly rounded, and so is the double function
// rounded to float on every input we compared, so the page computes them that way and a
// seeded run plays out bit for bit as on the desktop. These definitions take the place of
// the C library's (the linker pulls an archive's member only for a symbol still undefined).

#include <cmath>

extern "C" {

float sinf(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float cosf(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
void sincosf(float x, float* s, float* c) {
    *s = sinf(x);
    *c = cosf(x);
}
float tanf(float x) {
    return static_cast<float>(std::tan(static_cast<double>(x)));
}
float asinf(float x) {
    return static_cast<float>(std::asin(static_cast<double>(x)));
}
float acosf(float x) {
    return static_cast<float>(std::acos(static_cast<double>(x)));
}
float atanf(float x) {
    return static_cast<float>(std::atan(static_cast<double>(x)));
}
float atan2f(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
}
