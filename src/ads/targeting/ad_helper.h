#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ads/relay/mediation_source.h"
#include "ads/targeting/ad_content_filtering.h"

// The ads library's targeting state: what must survive a restart (the mediation source, the
// highest ad content rating, the version codes without ads) in the key-value store, the switches
// read when requests are built, the age tags and the content filter from the player's age, and
// the connectivity and tablet tests.
class AdHelper {
 public:
  static bool testModeEnabled;
  // Devices whose requests are test requests in test mode.
  static std::vector<std::string> testDevices;
  static bool bannerIsLoading;
  static bool bannerInitialized;
  static bool bannerLoaded;
  // The installed version is in the no-ads list.
  static bool currentAppVersionNoAds;

  static bool IsConnected();
  static bool IsTablet();
  static float GetScreenInchSize();
  static bool CanFitTabletBanner();

  // Stored under "mediationSource"; anything but "heyzap" reads as adMob. Setting saves at once.
  static MediationSource MediationSrc();
  static void SetMediationSrc(MediationSource source);
  // Stored under "adContentFiltering", read ignoring case; an unknown name keeps the value held.
  static AdContentFiltering AdContentFilteringVal();
  static void SetAdContentFilteringVal(AdContentFiltering filtering);
  // Stored under "appVersionNoAds" as "code,code,"; read back with a last 0 for the final comma.
  // A stored text with a piece that is not a number is logged and read as an empty list.
  static std::vector<int> AppVersionNoAds();
  static void SetAppVersionNoAds(const std::vector<int>& versionCodes);

  // The two age tags of a request from the age gate's settings and the stored age; none when the
  // request carries no such tag.
  static std::optional<bool> GetTagForChildDirectedTreatmentVal();
  static std::optional<bool> Gettag_for_under_age_of_consentVal();

  // The player confirmed a birth date: stores the age and the content filter it gives.
  static void SetAgeFilter(std::chrono::year_month_day birthDate);
  // Whole years from `date` to today (local) or to `today`.
  static int DateToAge(std::chrono::year_month_day date);
  static int DateToAge(std::chrono::year_month_day date, std::chrono::year_month_day today);
  // The age whose filter applies, by the scenario for the player's age against the rating's.
  static int AgeSelector(const std::optional<std::string>& scenario, int age);
  static AdContentFiltering AgeToAdmobFilter(int age);

  // Back to the values of a fresh process (tests).
  static void Reset();

 private:
  static int RatingAge();

  static MediationSource mediationSource_;
  static AdContentFiltering adContentFiltering_;
  static std::vector<int> appVersionNoAds_;
};
