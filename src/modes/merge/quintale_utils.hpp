// Every stored value of the merge game, one getter and one setter per key, over the scrambled
// preferences: places and runway slots, prices by plane index, what is unlocked, the player's level
// and experience, the tutorial's progress, speed x2, the time the player left and the saved planes.
#pragma once

#include <string>

namespace Quintale {

class Utils {
public:
    static constexpr const char* kSavedPlanes = "saved_list_planes";
    static constexpr const char* kSpeedX2 = "speed_x2";
    static constexpr const char* kOfflineEarning = "offline_earning";

    static int GetNumOfPlaces();
    static void SetNumOfPlaces(int value);
    static int GetNumOfSlot();
    static void SetNumOfSlot(int value);

    static int GetPlanePrice(int index);
    static void SetPlanePrice(int index, int price);
    static int GetPlanePriceRuby(int index);
    static void SetPlanePriceRuby(int index, int price);
    static int GetCurrPlaneIndex();

    static int GetUnlockedPlane();
    static void SetUnlockedPlane(int value);
    static int GetUnlockedAirline();
    static void SetUnlockedAirline(int value);

    static int GetPlayerLevel();
    static void SetPlayerLevel(int value);
    static int GetPassLevelPoint();
    static void SetPassLevelPoint(int value);
    static int GetEPoint();
    static void SetEPoint(int value);

    static int GetBuyedPlane();
    static void SetBuyedPlane(int value);
    static bool IsMergedPlane();
    static void SetMergedPlane(bool value);
    static bool IsRunnedPlane();
    static void SetRunnedPlane(bool value);
    static bool IsReturnedPlane();
    static void SetReturnedPlane(bool value);
    static bool IsGuideDone() { return IsReturnedPlane(); }

    // Speed x2 runs until this wall-clock time (seconds since 1970).
    static double GetSpeedX2Time();
    static void SetSpeedX2Time(double time);
    static bool IsSpeedX2();

    static std::string GetSavedPlanes();
    static void SetSavedPlanes(const std::string& json);

    static bool IsMusicEnabled();
    static void SetMusicEnabled(bool value);
};

}  // namespace Quintale
