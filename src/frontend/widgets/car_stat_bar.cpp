/*
 * Turns a stat's level data into two material values and a label. The SetForActual and
 * SetForUpgrade methods get their shares from FilledShare and NextShare, hand them to
 * SetBarProgress and then choose the text. A currentValue argument can change only the label,
 * never the bar.
 */
#include "frontend/widgets/car_stat_bar.h"

#include <algorithm>

#include "data/data_property.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

float CarStatBar::FilledShare(const DataProperty& d) {
  if (!d.HasNextLevel()) return 1.0f;
  return std::clamp(d.Progress(), 0.0f, 1.0f);
}

float CarStatBar::NextShare(const DataProperty& d) {
  if (!d.HasNextLevel()) return 1.0f;
  return std::clamp(d.NextProgress(), 0.0f, 1.0f);
}

void CarStatBar::SetBarProgress(float progress, float upgradedProgress) {
  if (!bar) return;
  // The cutoff is the far end of the fill and the length is the gain: 0.4 and 0.6 give a cutoff of
  // 0.6 and a length of 0.2. Callers with no upgrade to show pass 0 as the second value, so max
  // keeps the cutoff at progress and the negative difference clamps to 0.
  float cutoff = std::clamp(std::max(progress, upgradedProgress), 0.0f, 1.0f);
  float length = std::clamp(upgradedProgress - progress, 0.0f, 1.0f);
  // Empties the bar only; the callers still set the label.
  if (disableBar) cutoff = length = 0.0f;
  const auto material = bar->Material();
  material->SetFloat("_Cutoff", cutoff);
  material->SetFloat("_CutoffLength", length);
}

void CarStatBar::SetBarLabel(const std::string& labelText) {
  if (barLabel) barLabel->text = labelText;
}

void CarStatBar::SetForActual(const DataProperty& d) {
  SetBarProgress(FilledShare(d), 0.0f);
  SetBarLabel(showMax ? d.CurrentToMaxString(suffix) : d.ValueString(suffix));
}

void CarStatBar::SetForActual(const DataProperty& d, int currentValue) {
  SetBarProgress(FilledShare(d), 0.0f);
  SetBarLabel(showMax ? d.CurrentToMaxString(suffix) : d.ParamToCurrentString(currentValue, suffix));
}

void CarStatBar::SetForUpgrade(const DataProperty& d) {
  // With no next level both shares are 1, so the bar is full and nothing is highlighted.
  SetBarProgress(FilledShare(d), NextShare(d));
  // The highest level shown is one less than the count: currLevel 2 with a LevelCount() of 6 reads
  // "2/5".
  SetBarLabel(showMax ? engine::Str(d.currLevel, "/", d.LevelCount() - 1) : std::to_string(d.currLevel));
}

void CarStatBar::SetForUpgrade(const DataProperty& d, int currentValue) {
  SetBarProgress(FilledShare(d), NextShare(d));
  // showMax plays no part in this overload.
  SetBarLabel(d.ParamToNextString(currentValue, suffix));
}

void CarStatBar::SetForMax() {
  SetBarProgress(1.0f, 0.0f);
  SetBarLabel("Max");
}

void CarStatBar::Show() { gameObject().SetActive(true); }

void CarStatBar::Hide() { gameObject().SetActive(false); }

// Gives the base result. The using-declaration in the class keeps the one-argument overload
// visible, which this override would otherwise hide.
void HitpointCarStatBar::SetForActual(const DataProperty& d, int currentValue) {
  CarStatBar::SetForActual(d, currentValue);
}

void CarStatBar::DeclareType() {
  engine::Reflect<CarStatBar>("CarStatBar")
      .Base<engine::Behaviour>()
      .Field("statType", &CarStatBar::statType)
      .Field("suffix", &CarStatBar::suffix)
      .Field("barLabel", &CarStatBar::barLabel)
      .Field("bar", &CarStatBar::bar)
      .Field("roundPlaces", &CarStatBar::roundPlaces)
      .Field("showMax", &CarStatBar::showMax)
      .Field("disableBar", &CarStatBar::disableBar);
}

void HitpointCarStatBar::DeclareType() {
  engine::Reflect<HitpointCarStatBar>("HitpointCarStatBar").Base<CarStatBar>();
}
