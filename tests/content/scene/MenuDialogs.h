#pragma once
// The dialogs a player can open from the main menu, and how: for the tests that close them
// again by mouse and by the desktop's back.

#include <vector>

namespace zd::test {

struct MenuDialog {
    std::vector<const char*> openers;  // pressed in turn from the menu
    const char* dialog;
    const char* close;
    const char* backTo = nullptr;  // the dialog that opened it, shown again with its own close
    const char* backToClose = nullptr;
};

inline const MenuDialog kMenuDialogs[] = {
    {{"ButtonSkisMenuClick"}, "GetSkisBox", "ButtonCloseClick"},
    {{"ButtonKeyMenuClick"}, "GetKeysBox", "ButtonCloseClick"},
    {{"ButtonMissionsClick"}, "MissionsBox", "ButtonCloseClick"},
    {{"ButtonChallengeClick"}, "ChallengeBox", "ButtonCloseClick"},
    {{"ButtonOnlineClick"}, "FindOpponentsBox", "ButtonCloseClick"},
    {{"ButtonRateClick"}, "RateBox", "ButtonCloseClick"},
    {{"ShowShareBox"}, "ShareFBBox", "ButtonCloseClick"},
    {{"ButtonSettingClick"}, "MesSetting", "ButtonCloseMessage"},
    {{"ButtonSettingClick", "ButtonLanguageClick"},
     "ListLanguageBox",
     "CloseListLanguage",
     "MesSetting",
     "ButtonCloseMessage"},
};

}  // namespace zd::test
