#pragma once
// LocalText, the entry of a language table for the current language, for the pages: it is
// defined with the current language in game/localisation/CurrentLanguage.h.

#include "game/localisation/CurrentLanguage.h"
