#pragma once
// Hides a promotion button where it must not show: before the release date, in the country
// that may not see it, or once advertising was removed.

#include "engine/core/Component.h"

namespace zd {

class can_enable : public eng::Behaviour<can_enable> {
public:
    bool is_language_changer_button = false;
    bool can_show_without_date = false;
    bool is_remove_button = false;

    // Whether the first matching rule hides the button.
    bool ShouldHide() const;
    void disable_obj();
    void OnStart() override;
    void OnShow() override;
};

}  // namespace zd
