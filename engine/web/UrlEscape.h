#pragma once
// Percent-escaping as libcurl does it on the desktop: every byte but letters, digits and
// "-._~" becomes %XX (upper-case hex), so both builds send the same forms.

#include <string>
#include <string_view>

namespace eng {

std::string UrlEscape(std::string_view value);

}  // namespace eng
