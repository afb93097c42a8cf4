/*
 * Passes listener-visible changes through SetValue, which constrains first and notifies only if
 * the result differs from the stored value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

void Slider::AddListener(Ref<Component> owner, std::function<void(float)> fn) {
    runtime_.Add(owner, std::move(fn));
}
void Slider::RemoveAllListeners() {
    runtime_.Clear();
}

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // A NaN would pass through the clamp, so it becomes the lower bound.
    if (std::isnan(v)) v = lo;
    v = Clamp(v, lo, hi);
    // Rounding can leave the range: with 0.5 to 3.5, 3.5 rounds to 4 and is brought back to 3.
    if (wholeNumbers) v = Clamp(std::nearbyint(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Constrain(v);
}

void Slider::SetValue(float v) {
    float next = Constrain(v);
    if (next == value) return;
    // Stored before notifying, so listeners that read value see the new one.
    value = next;
    InvokeAll(onValueChanged, MessageValue{next});
    runtime_.Invoke(next);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

}  // namespace eng
