#pragma once
// A horizontal slider, value from minValue at the left edge of its rect to maxValue at the
// right. A pointer pressed on it sets the value from the pointer's x and follows it while
// held. Every change of value (not a set to the same value) calls onValueChanged with the
// new value (as a float message value when the listener has no fixed value) and then the
// runtime listeners.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiListener.h"

namespace eng {

class Slider : public Behaviour<Slider> {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<UiListener> onValueChanged;

    void AddListener(Ref<Component> owner, std::function<void(float)> fn);
    void RemoveAllListeners();

    // Clamped to [minValue, maxValue] and, with wholeNumbers, rounded to the nearest whole
    // number (ties to even). Notifies when the stored value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // value mapped to 0..1 (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

private:
    float Constrain(float v) const;
    RuntimeListeners<float> runtime_;
};

}  // namespace eng
