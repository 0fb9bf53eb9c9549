/*
 * Keeps the process-wide ad targeting state and derives the ad content rating from a birth date.
 * The mediation source, content filtering and no-ads versions each live in a static field and in
 * the key-value store: setters write both, getters read the store again and refresh the field.
 * SetAgeFilter ties the rest together: birth date to age, age against the app's rating to a
 * scenario, scenario to an effective age, and that age to the rating it stores.
 */
#include "ads/targeting/ad_helper.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "ads/consent/age_tag_flags.h"
#include "ads/consent/age_tag_manager.h"
#include "ads/parameters/ad_parameters.h"
#include "ads/parameters/log_safe_text.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/input/device_info.h"
#include "platform/store/key_value_store.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[AdHelper] ";
constexpr const char* kMediationSourceKey = "mediationSource";
constexpr const char* kContentFilteringKey = "adContentFiltering";
constexpr const char* kVersionsNoAdsKey = "appVersionNoAds";
// Wider screens than this fit the tablet banner.
constexpr int kTabletBannerWidth = 728;
constexpr float kTabletInches = 6.0f;
// What a screen that cannot tell its density is taken to have.
constexpr float kFallbackDpi = 170.0f;

// A failed save is logged and goes no further; the setter has already changed its static field by
// then.
void SaveStore() {
  if (!engine::Store::Get().Save()) Log::Error(std::string(kTag) + "The targeting state could not be saved");
}

// An empty piece counts as 0. Otherwise the whole piece must be a number that fits an int, so
// "12a" and " 12" give none.
std::optional<int> ParseVersionCode(std::string_view piece) {
  if (piece.empty()) return 0;
  int value = 0;
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

std::chrono::year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
  return std::chrono::year_month_day(std::chrono::year(local.tm_year + 1900),
                                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                     std::chrono::day(static_cast<unsigned>(local.tm_mday)));
}

}  // namespace

bool AdHelper::testModeEnabled = false;
std::vector<std::string> AdHelper::testDevices;
bool AdHelper::bannerIsLoading = false;
bool AdHelper::bannerInitialized = false;
bool AdHelper::bannerLoaded = false;
bool AdHelper::currentAppVersionNoAds = false;
MediationSource AdHelper::mediationSource_ = MediationSource::adMob;
AdContentFiltering AdHelper::adContentFiltering_ = AdContentFiltering::None;
std::vector<int> AdHelper::appVersionNoAds_;

namespace {
// The targeting state is the process's; every test starts as a new launch does.
const engine::GlobalState::SignUp reset([] { AdHelper::Reset(); });
}  // namespace

// Touches the fields, not the store, so a value still stored returns with the next getter call.
void AdHelper::Reset() {
  testModeEnabled = false;
  bannerIsLoading = bannerInitialized = bannerLoaded = false;
  currentAppVersionNoAds = false;
  mediationSource_ = MediationSource::adMob;
  adContentFiltering_ = AdContentFiltering::None;
  appVersionNoAds_.clear();
}

bool AdHelper::IsConnected() {
  const auto& isConnected = AdParameters::current.isConnected;
  // An unset isConnected counts as no connection.
  return isConnected && isConnected();
}

// Screen diagonal in inches, from pixels divided by density. 1080 by 1920 at 320 dpi is 3.375 by 6
// inches, about 6.9 across.
float AdHelper::GetScreenInchSize() {
  float dpi = engine::DeviceInfo::Dpi();
  // A density of about zero would make the divisions below blow up to infinity.
  if (std::fabs(dpi) < 1e-3f) dpi = kFallbackDpi;
  const float height = static_cast<float>(engine::DeviceInfo::ScreenHeight()) / dpi;
  const float width = static_cast<float>(engine::DeviceInfo::ScreenWidth()) / dpi;
  return std::sqrt(height * height + width * width);
}

bool AdHelper::CanFitTabletBanner() { return engine::DeviceInfo::ScreenWidth() > kTabletBannerWidth; }

// Both limits are exclusive: a screen of exactly 6 inches, or exactly 728 pixels wide, is no
// tablet.
bool AdHelper::IsTablet() { return GetScreenInchSize() > kTabletInches && CanFitTabletBanner(); }

MediationSource AdHelper::MediationSrc() {
  const std::string stored = engine::Store::Get().GetString(kMediationSourceKey, "");
  // Any text but exactly "heyzap", a missing entry included, selects adMob.
  mediationSource_ = stored == "heyzap" ? MediationSource::heyzap : MediationSource::adMob;
  return mediationSource_;
}

void AdHelper::SetMediationSrc(MediationSource source) {
  mediationSource_ = source;
  engine::Store::Get().SetString(kMediationSourceKey, MediationSourceName(source));
  SaveStore();
}

AdContentFiltering AdHelper::AdContentFilteringVal() {
  const std::string stored = engine::Store::Get().GetString(kContentFilteringKey, "");
  // Missing or unknown text keeps the field's last value, unlike MediationSrc, which falls back to
  // a fixed source.
  if (auto filtering = AdContentFilteringFromName(stored)) adContentFiltering_ = *filtering;
  return adContentFiltering_;
}

void AdHelper::SetAdContentFilteringVal(AdContentFiltering filtering) {
  adContentFiltering_ = filtering;
  engine::Store::Get().SetString(kContentFilteringKey, AdContentFilteringName(filtering));
  SaveStore();
}

// Splits the stored text at commas. SetAppVersionNoAds ends each code with a comma, so 12 and 15
// are stored as "12,15," and read back as 12, 15 and a final 0 from the empty last piece.
std::vector<int> AdHelper::AppVersionNoAds() {
  const std::string stored = engine::Store::Get().GetString(kVersionsNoAdsKey, "");
  std::vector<int> codes;
  size_t begin = 0;
  for (;;) {
    const size_t comma = stored.find(',', begin);
    const size_t end = comma == std::string::npos ? stored.size() : comma;
    std::optional<int> code = ParseVersionCode(std::string_view(stored).substr(begin, end - begin));
    if (!code) {
      // A list we cannot read must not stop the version check; no version is then without ads.
      Log::Warning(std::string(kTag) + "Stored " + kVersionsNoAdsKey + " \"" +
                   WithoutControlCharacters(stored) + "\" holds a piece that is not a number; read as empty");
      // Codes read before the bad piece go too: "12,x" gives an empty list, not 12.
      codes.clear();
      break;
    }
    codes.push_back(*code);
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  appVersionNoAds_ = codes;
  return codes;
}

void AdHelper::SetAppVersionNoAds(const std::vector<int>& versionCodes) {
  appVersionNoAds_ = versionCodes;
  std::string text;
  for (int code : versionCodes) text += std::to_string(code) + ",";
  engine::Store::Get().SetString(kVersionsNoAdsKey, text);
  SaveStore();
}

std::optional<bool> AdHelper::GetTagForChildDirectedTreatmentVal() {
  return ChildDirectedTag(AgeTagManager::currentConfig(), AgeTagManager::GetAge());
}

std::optional<bool> AdHelper::Gettag_for_under_age_of_consentVal() {
  return UnderAgeOfConsentTag(AgeTagManager::currentConfig(), AgeTagManager::GetAge());
}

// Uses the device's local date, so the age changes at local midnight.
int AdHelper::DateToAge(std::chrono::year_month_day date) { return DateToAge(date, LocalToday()); }

int AdHelper::DateToAge(std::chrono::year_month_day date, std::chrono::year_month_day today) {
  int age = static_cast<int>(today.year()) - static_cast<int>(date.year());
  // Takes a year off while this year's birthday is still ahead. Born 15 June 2010, a person is 13
  // on 14 June 2024 and 14 the day after. A birth date in a later year gives a negative age.
  if (today.month() < date.month() || (today.month() == date.month() && today.day() < date.day()))
    --age;
  return age;
}

int AdHelper::RatingAge() {
  const std::string& rating = AdParameters::current.applicationContentRating;
  const auto& ages = AgeTagManager::esrbToAge();
  auto found = ages.find(rating);
  if (found != ages.end()) return found->second;
  // An unknown rating is taken as the strictest one.
  Log::Warning(std::string(kTag) + "Application content rating \"" + WithoutControlCharacters(rating) +
               "\" is not one of E, E10+, T, M17+, AO; taken as E");
  return 0;
}

// Picks the age the ad rating is based on. A scenario of none equals no string and, like an
// unknown one, reaches the final return.
int AdHelper::AgeSelector(const std::optional<std::string>& scenario, int age) {
  if (scenario == "user_age") return age;
  if (scenario == "content_rating") return RatingAge();
  if (scenario == "custom_age") {
    const AgeTagConfig* settings = AgeTagManager::currentConfig();
    // Without a current config the built-in default age is used.
    return settings ? settings->DefaultAge : AgeTagConfig::BuiltInDefaults().DefaultAge;
  }
  // AgeToAdmobFilter maps 3 to G, so a missing or unknown scenario ends in the strictest rating.
  return 3;
}

AdContentFiltering AdHelper::AgeToAdmobFilter(int age) {
  // The tests run from the top and the first match wins: 16 and over is MA, 12 to 15 T, below 7 G,
  // and what remains, 7 to 11, PG.
  AdContentFiltering filtering = age >= 16   ? AdContentFiltering::MA
                                 : age >= 12 ? AdContentFiltering::T
                                 : age < 7   ? AdContentFiltering::G
                                             : AdContentFiltering::PG;
  Log::Info(std::string("AgeFilterSetTo: ") + AdContentFilteringName(filtering));
  return filtering;
}

void AdHelper::SetAgeFilter(std::chrono::year_month_day birthDate) {
  const int age = DateToAge(birthDate);
  // Passes the age to AgeTagManager, where the two consent tag getters look it up.
  AgeTagManager::SetAge(age);
  const int ratingAge = RatingAge();
  // The key names how the user's age compares with the app's rating age. At age 10 against 13 it
  // is "age<rating"; if the config maps that to "user_age", AgeSelector returns 10 and PG is
  // stored.
  const char* key = age < ratingAge ? "age<rating" : age == ratingAge ? "age=rating" : "age>rating";
  std::optional<std::string> scenario;
  // With no config, or no entry for the key, the scenario stays none and the filter becomes G.
  if (const AgeTagConfig* settings = AgeTagManager::currentConfig()) {
    auto found = settings->Scenarios.find(key);
    if (found != settings->Scenarios.end()) scenario = found->second;
  }
  SetAdContentFilteringVal(AgeToAdmobFilter(AgeSelector(scenario, age)));
}
