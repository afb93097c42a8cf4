#pragma once
// Facts about the machine the game runs on. Tests (and headless runs that must replay)
// override any of them; ResetOverrides() goes back to the real machine.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/LocalDateTime.h"

namespace eng {

enum class LocationStatus { stopped, initializing, running, failed };

class Device {
public:
    // Stable per installation: made once and kept in a file of the folder given to
    // KeepIdentifierIn (the user data directory until then).
    static std::string UniqueIdentifier();
    // The identifier lives in `folder` from now on. When that folder has none yet and
    // `formerFile` holds a usable one (where an earlier build kept it), that one moves in
    // rather than a new one being made.
    static void KeepIdentifierIn(const std::filesystem::path& folder,
                                 const std::filesystem::path& formerFile = {});
    static constexpr const char* kIdentifierFile = "device-id";
    // The system language's English name ("English", "Russian", "Chinese (simplified)", ...),
    // "Unknown" when the locale names none the game knows.
    static std::string Language();
    // The language name for a locale string such as "pt_BR.UTF-8" or "zh_TW".
    static std::string LanguageFromLocale(std::string_view locale);
    // The system locale's territory, upper case ("CA" for fr_CA.UTF-8); empty when the locale
    // names none ("C", "en", "POSIX").
    static std::string Territory();
    static std::string TerritoryFromLocale(std::string_view locale);

    // Location service: the player allows it (off on desktop unless overridden), the service
    // is started and stopped, and reports its state and its last position.
    static bool LocationEnabled();
    static void StartLocationService();
    static void StopLocationService();
    static LocationStatus LocationServiceStatus();
    static std::optional<std::pair<double, double>> Location();  // latitude, longitude

    static bool InternetReachable();
    static std::string Platform();  // "Linux", "Android", "Windows", "macOS"
    static std::string ApplicationIdentifier();

    static std::chrono::system_clock::time_point UtcNow();
    static LocalDateTime LocalNow();

    // Opens an http or https link in the system browser (xdg-open, no shell). Until the
    // program enables the browser, as the windowed game does, the link is only logged.
    static void OpenUrl(std::string_view url);
    static void EnableSystemBrowser(bool enabled);
    static const std::vector<std::string>& OpenedUrls();

    // Asks the program to stop; the main loop reads the flag.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    // The frame pacing the game asks of the front end: a frame rate to cap at (0 or less for
    // none) and whether to wait for the display's refresh. The front end applies them after
    // the scene is built, unless its own flags say otherwise.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetVerticalSync(bool on);
    static bool VerticalSync();

    // --- Overrides
    static void OverrideUniqueIdentifier(std::string id);
    static void OverrideLanguage(std::string language);
    static void OverrideTerritory(std::string territory);
    static void OverrideLocationEnabled(bool enabled);
    // The status the service reports once started, and the position it gives while running.
    static void OverrideLocation(LocationStatus statusWhenStarted,
                                 std::optional<std::pair<double, double>> where);
    static void OverrideInternetReachable(bool reachable);
    static void OverridePlatform(std::string platform);
    static void OverrideApplicationIdentifier(std::string id);
    // A frozen clock at `utc`, with local time `utcOffset` ahead of it; AdvanceClock moves it.
    static void OverrideClock(std::chrono::system_clock::time_point utc,
                              std::chrono::seconds utcOffset = std::chrono::seconds(0));
    static void OverrideClock(const LocalDateTime& local,
                              std::chrono::seconds utcOffset = std::chrono::seconds(0));
    static void AdvanceClock(std::chrono::milliseconds by);
    // Sets the local clock face alone (utc stays), as a seasonal time change or a user does.
    static void SetLocalOffset(std::chrono::seconds utcOffset);
    static void ResetOverrides();
};

}  // namespace eng
