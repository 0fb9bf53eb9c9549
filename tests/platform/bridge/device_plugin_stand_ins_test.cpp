/*
 * Checks how the desktop plug-ins work out the locale and answer simple device calls. POSIX names
 * are first turned into language-region tags directly, then the lookup is run with LC_ALL and LANG
 * set for a scope, and lastly the answers are read through an installed bridge. Environment and
 * bridge are shared by the whole process, so ScopedEnv puts the variables back and the bridge
 * tests end by installing nullptr.
 */
#include "platform/bridge/device_plugin_stand_ins.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/bridge/desktop_plugins.h"
#include "platform/bridge/java_class.h"
#include "support/log_capture.h"

namespace {

using engine::JavaBridge;
using engine::JavaClass;

struct LocaleCase {
  const char* posix;
  std::optional<std::string> tag;
};

class LocaleTagTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTagTest, PosixNameBecomesLanguageDashRegion) {
  EXPECT_EQ(engine::LocaleTagFromPosix(GetParam().posix), GetParam().tag) << GetParam().posix;
}

// Encoding and modifier suffixes are dropped and letter case is corrected, as pt_br gives pt-BR. A
// lone fr gets a region and becomes fr-FR. The three digits of es_419 count as a region, but the
// three letters of en_GBR do not.
INSTANTIATE_TEST_SUITE_P(
    Names, LocaleTagTest,
    ::testing::Values(LocaleCase{"en_GB.UTF-8", "en-GB"}, LocaleCase{"de_AT@euro", "de-AT"},
                      LocaleCase{"pt_br", "pt-BR"}, LocaleCase{"es_419.UTF-8", "es-419"},
                      LocaleCase{"fr", "fr-FR"}, LocaleCase{"C", std::nullopt},
                      LocaleCase{"C.UTF-8", std::nullopt}, LocaleCase{"POSIX", std::nullopt},
                      LocaleCase{"", std::nullopt}, LocaleCase{"en_", std::nullopt},
                      LocaleCase{"en_GBR", std::nullopt}, LocaleCase{"e1_GB", std::nullopt}));

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before the change, because setenv and unsetenv may
    // invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Kept as a bare pointer and used again in the destructor, so the name must outlive the object;
  // the tests pass literals.
  const char* name_;
  // Empty if the variable was not set before, in which case the destructor unsets it and does not
  // leave an empty value behind.
  std::optional<std::string> old_;
};

TEST(LocaleFromEnvironment, AllCategoriesVariableWinsOverLang) {
  {
    ScopedEnv all("LC_ALL", "sv_SE.UTF-8");
    ScopedEnv lang("LANG", "en_GB.UTF-8");
    EXPECT_EQ(engine::LocaleFromEnvironment(), "sv-SE");
  }
  {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv lang("LANG", "en_GB.UTF-8");
    EXPECT_EQ(engine::LocaleFromEnvironment(), "en-GB");
  }
  {
    // A set LC_ALL decides even when it names no language: C gives no tag, so the result is the
    // fallback en-US and not the en-GB of LANG.
    ScopedEnv all("LC_ALL", "C");
    ScopedEnv lang("LANG", "en_GB.UTF-8");
    EXPECT_EQ(engine::LocaleFromEnvironment(), "en-US");
  }
}

TEST(DevicePluginStandIns, LocaleOverrideVersionCodeAndNavigationBar) {
  engine::DesktopPluginSettings settings = engine::DefaultDesktopPluginSettings();
  settings.locale = "it-IT";
  JavaBridge::Install(engine::CreateDesktopJavaBridge(settings));
  testing_support::LogCapture log;

  EXPECT_EQ(JavaClass("com.corvantis.localegetter.EnginePlugin")
                .CallStatic<std::string>("getCurrentLocaleString"),
            "it-IT");
  const std::optional<int32_t> version = JavaClass("com.corvantis.versioncodechecker.EnginePlugin")
                                             .CallStatic<int32_t>("getVersionCode");
  EXPECT_EQ(version, VELMO_VERSION_CODE);
  EXPECT_GT(version.value_or(0), 0);
  EXPECT_TRUE(JavaClass("com.vx.hidenavigationbar.EnginePlugin").CallStatic("hideNavigationBar"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "hideNavigationBar"));
  JavaBridge::Install(nullptr);
}

TEST(DevicePluginStandIns, DefaultBridgeAnswersTheEnvironmentsLocale) {
  // Set before the install, so the test holds whether the locale is read when the bridge is made
  // or when it is called.
  ScopedEnv all("LC_ALL", "nb_NO.UTF-8");
  JavaBridge::Install(nullptr);
  EXPECT_EQ(JavaClass("com.corvantis.localegetter.EnginePlugin")
                .CallStatic<std::string>("getCurrentLocaleString"),
            "nb-NO");
  JavaBridge::Install(nullptr);
}

}  // namespace
