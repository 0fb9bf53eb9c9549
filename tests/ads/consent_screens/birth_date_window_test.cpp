/*
 * Checks the birth date rules by themselves and then the window that asks for the date, driven
 * largely by simulated taps and drags. SetUp spawns the prefab hidden and counts the shown and
 * closed events; a test calls Show, picks a date through Choose or Select, and taps Confirm. An
 * accepted date writes the age and markers to the store and closes the window, while a refused one
 * shows the error text, stores nothing and leaves the window open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/consent_screens/age_tag_window_example.h"
#include "ads/consent_screens/birth_date.h"
#include "ads/consent_screens/consent_screen_fixture.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_dropdown_list.h"
#include "platform/ui/ui_text.h"
#include "platform/net/browser.h"
#include "support/temp_dir.h"

namespace consent_test {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::string Form(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return text;
}

TEST(BirthDate, OnlyRealDatesBeforeTodayAreBirthDates) {
  // A fixed today puts the boundary in the table: 29-12-2026 passes, while 30-12-2026, today
  // itself, is refused. Read insists on two-digit days and months with dashes; ReadPreset takes
  // dots.
  const year_month_day today{std::chrono::year(2026), std::chrono::month(12), std::chrono::day(30)};
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {
      {"29-02-2000", true},  {"29-02-2004", true},  {"29-02-2001", false}, {"29-02-1900", false},
      {"31-04-2010", false}, {"31-02-1999", false}, {"00-01-2000", false}, {"01-13-2000", false},
      {"29-12-2026", true},  {"30-12-2026", false}, {"31-12-2026", false}, {"1-1-2000", false},
      {"01.01.2000", false}, {"aa-01-2000", false}, {"01-01-1876", true},
  };
  for (const Case& c : cases) EXPECT_EQ(birth_date::Read(c.text, today).has_value(), c.accepted) << c.text;
  EXPECT_TRUE(birth_date::ReadPreset("24.05.1998").has_value());
  EXPECT_FALSE(birth_date::ReadPreset("24-05-1998").has_value());
}

TEST(BirthDate, TheListsHoldEveryDayMonthAndTheLast150Years) {
  const auto daysList = birth_date::DayOptions();
  ASSERT_EQ(daysList.size(), 31u);
  EXPECT_EQ(daysList.front(), "01");
  EXPECT_EQ(daysList[9], "10");
  EXPECT_EQ(daysList.back(), "31");
  const auto months = birth_date::MonthOptions();
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.back(), "12");
  const auto years = birth_date::YearOptions(2026);
  // Both ends count: 2026 down to 1876 is 150 years back plus the current one, newest first.
  ASSERT_EQ(years.size(), 151u);
  EXPECT_EQ(years.front(), "2026");
  EXPECT_EQ(years.back(), "1876");
}

class BirthDateWindowTest : public ConsentScreenTest {
 protected:
  void SetUp() override {
    ConsentScreenTest::SetUp();
    root = Spawn("Prefabs/Consent/AgeTagWindow");
    ASSERT_NE(root, nullptr);
    window = root->GetComponent<AgeTagWindowExample>();
    ASSERT_NE(window, nullptr);
    AgeTagWindowExample::WindowShown.Add(this, &kTag, [this] { ++shown; });
    AgeTagWindowExample::WindowClosed.Add(this, &kTag, [this] { ++closed; });
  }

  engine::UiDropdown* List(const char* name) { return Get<engine::UiDropdown>(root, std::string("Panel/") + name); }

  // Opens the list, drags it until the option shows and taps it, as a player would.
  void Choose(const char* name, const std::string& option) {
    // ASSERT macros need a void function and leave just this helper, so a failed choice is
    // recorded while the calling test runs on.
    engine::UiDropdown* dropdown = List(name);
    ASSERT_NE(dropdown, nullptr);
    Finger::Tap(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded()) << name;
    int wanted = -1;
    for (size_t i = 0; i < dropdown->options.size(); ++i)
      if (dropdown->options[i] == option) wanted = static_cast<int>(i);
    ASSERT_GE(wanted, 0) << option;
    auto* list = dropdown->List()->GetComponent<engine::UiDropdownList>();
    // Each drag moves up to four rows, so 60 attempts cover about 240, more than the 151 years of
    // the longest list.
    for (int attempt = 0; attempt < 60; ++attempt) {
      // The offset is the option's row on screen: from 0 to visibleRows - 1 it can be tapped, and
      // a negative one lies above the shown part.
      const int offset = wanted - list->FirstShown();
      if (offset >= 0 && offset < dropdown->visibleRows) {
        Finger::Tap(*Row(*dropdown, offset));
        Frames(1);
        ASSERT_FALSE(dropdown->IsExpanded());
        return;
      }
      // Aims to bring the option near the middle, at most four rows at a time so that the finger's
      // travel stays bounded. With six visible rows, offset 25 gives 22, cut to 4; offset -5 gives
      // -8, cut to -4.
      const int rows = std::clamp(offset - dropdown->visibleRows / 2, -4, 4);
      const engine::Vector2 middle = Finger::CentreOf(*Row(*dropdown, 2));
      Finger::Drag(middle, middle + engine::Vector2(0, dropdown->rowHeight * static_cast<float>(rows)), 6);
    }
    FAIL() << "never reached " << option;
  }
  static engine::GameObject* Row(engine::UiDropdown& dropdown, int row) {
    return &dropdown.List()->transform().Find("Panel/Row" + std::to_string(row))->gameObject();
  }
  void Confirm() {
    Finger::Tap(*Find(root, "Panel/Confirm"));
    Frames(1);
  }
  // Sets the three lists straight to a date (for dates the test works out).
  void Select(year_month_day date) {
    // Turns the date into list positions: day 15 is index 14, August is 7, and the year counts
    // back from the current one, so last year is 1.
    const int thisYear = static_cast<int>(birth_date::LocalToday().year());
    List("Day")->SetValue(static_cast<int>(static_cast<unsigned>(date.day())) - 1);
    List("Month")->SetValue(static_cast<int>(static_cast<unsigned>(date.month())) - 1);
    List("Year")->SetValue(thisYear - static_cast<int>(date.year()));
  }
  // Asks for the whole refused state at once, including no stored age and no close event, so it
  // can hold only until a date has been accepted.
  bool Refused() {
    return Get<engine::UiText>(root, "Panel/ErrorText")->text == "Wrong date!" &&
           Find(root, "Panel/ErrorText")->ActiveSelf() && !Find(root, "Panel/FirstText")->ActiveSelf() &&
           root->ActiveSelf() && !Store().HasKey("UserAge") && !Store().HasKey("quortel") && closed == 0;
  }

  static inline const int kTag = 0;
  engine::GameObject* root = nullptr;
  AgeTagWindowExample* window = nullptr;
  int shown = 0;
  int closed = 0;
};

TEST_F(BirthDateWindowTest, TheFirstShowBuildsTheListsOnTheBuiltInPresetDate) {
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(window->ListsBuilt());
  window->Show();
  Frames(1);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(List("Day")->options.size(), 31u);
  EXPECT_EQ(List("Month")->options.size(), 12u);
  ASSERT_EQ(List("Year")->options.size(), 151u);
  const int thisYear = static_cast<int>(birth_date::LocalToday().year());
  EXPECT_EQ(List("Year")->options.back(), std::to_string(thisYear - 150));
  EXPECT_EQ(List("Day")->captionText->text, "24");
  EXPECT_EQ(List("Month")->captionText->text, "05");
  EXPECT_EQ(List("Year")->captionText->text, "1998");

  // Moves the day off the preset's 24; a rebuild by the second Show would bring the preset back.
  List("Day")->SetValue(0);
  window->Show();
  EXPECT_EQ(List("Day")->Value(), 0) << "the lists are built once";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the template and its pictures load whole";
}

TEST_F(BirthDateWindowTest, AChosenDateStoresTheAgeTheFilterAndTheConsentMarker) {
  window->Show();
  Frames(1);
  Choose("Day", "15");
  Choose("Month", "08");
  Choose("Year", "2001");
  EXPECT_EQ(List("Day")->captionText->text, "15");
  EXPECT_EQ(List("Year")->captionText->text, "2001");
  // Drops what opening and choosing logged, so the checks on log lines below look at confirming
  // alone.
  log.Clear();
  Confirm();

  const year_month_day birth{std::chrono::year(2001), std::chrono::month(8), std::chrono::day(15)};
  // The age depends on the day the test runs, so it is worked out rather than written down.
  const int age = AdHelper::DateToAge(birth);
  EXPECT_EQ(Store().GetInt("UserAge", -1), age);
  EXPECT_EQ(Store().GetInt("quortel", 0), 1);
  EXPECT_TRUE(Store().HasKey("adContentFiltering"));
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(closed, 1);
  // Neither the birth date nor the age reaches the log.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("2001"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("15-08"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("age " + std::to_string(age)), std::string::npos) << line.text;
  }
}

TEST_F(BirthDateWindowTest, AnImpossibleDateShowsWrongDateAndStoresNothing) {
  window->Show();
  Frames(1);
  Choose("Day", "31");
  Choose("Month", "02");
  // The year was not chosen and stays at the preset 1998, so this confirms 31-02-1998; changing
  // just the day afterwards makes it 28-02-1998.
  Confirm();
  EXPECT_TRUE(Refused());

  // The player chooses again.
  Choose("Day", "28");
  Confirm();
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Store().GetInt("quortel", 0), 1);
}

TEST_F(BirthDateWindowTest, TodayIsRefusedAndYesterdayAccepted) {
  window->Show();
  Frames(1);
  const year_month_day today = birth_date::LocalToday();
  Select(today);
  Confirm();
  EXPECT_TRUE(Refused()) << Form(today);

  // Going through sys_days carries over month and year ends: the day before 1 January is 31
  // December of the previous year.
  const year_month_day yesterday{sys_days(today) - days(1)};
  Select(yesterday);
  Confirm();
  EXPECT_EQ(closed, 1) << Form(yesterday);
  // Age 0 is a real stored value, distinct from the -1 read when the key is missing.
  EXPECT_EQ(Store().GetInt("UserAge", -1), 0);
}

TEST_F(BirthDateWindowTest, ThePolicyLinkOpensThePolicyInTheBrowserAndTheWindowStays) {
  testing_support::TempDir folder("velmo-policy-link");
  const std::string opener = folder.File("opener");
  // Stands in for the browser: the script writes its first argument to a file with no newline
  // added, so the text compares exactly. The temporary stream closes at the end of this statement,
  // before the script is run.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << folder.File("opened") << "\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  engine::Browser::SetOpener(opener);
  window->Show();
  Frames(1);
  Finger::Tap(*Find(root, "Panel/PolicyLink"));
  Frames(1);
  engine::Browser::WaitForOpeners();
  // The opener is set through a static call and would outlast this test; it is put back before the
  // assertions, so their outcome cannot leave the script in place.
  engine::Browser::SetOpener("xdg-open");
  std::ifstream in(folder.File("opened"));
  std::stringstream opened;
  opened << in.rdbuf();
  EXPECT_EQ(opened.str(), window->policyUrl);
  EXPECT_NE(window->policyUrl.find("/privacy_policy.txt"), std::string::npos);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace consent_test
