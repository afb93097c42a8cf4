#pragma once
// Percent-escaping as libcurl does it: every byte but letters, digits and
// "-._~" becomes %XX (upper-case hex). The browser build escapes with it, so its forms are
// the desktop's byte for byte.

#include <string>
#include <string_view>

namespace eng {

std::string UrlEscape(std::string_view value);

}  // namespace eng
