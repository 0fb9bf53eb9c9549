/*
 * Puts the car screens' classes into the type registry, each as one Reflect chain that gives a
 * name string, a base class, and its fields and methods as pairs of string and member pointer. One
 * public function runs five file-local helpers, and no data passes between them. The compiler
 * checks the member pointers but not the strings, so renaming a member in C++ leaves its
 * registered string as it was. Code that calls by string, as GameModeDisplay does with
 * Invoke("ShineButtons", 0.25f), depends on those strings staying the same.
 */
#include "frontend/menus/car_register_types.h"

#include "frontend/menus/car_details_pane.h"
#include "frontend/menus/car_details_upgrade_window.h"
#include "frontend/menus/garage_pane.h"
#include "frontend/menus/menu_car_showcase.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/popups/window.h"
#include "frontend/widgets/car_stat_bar.h"
#include "frontend/widgets/menu_button.h"
#include "platform/animation/animator.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace {

void RegisterCarDetailsParts() {
  using engine::Behaviour;
  using engine::Reflect;
  // Registers fields and no methods. The action for each button is registered on CarDetailsPane
  // under the same stem, such as buyButton with BuyAction, so a new button needs a field here and
  // an action there.
  Reflect<CarDetailsButtons>("CarDetailsButtons")
      .Base<Behaviour>()
      .Field("resprayButton", &CarDetailsButtons::resprayButton)
      .Field("repairButton", &CarDetailsButtons::repairButton)
      .Field("upgradesButton", &CarDetailsButtons::upgradesButton)
      .Field("playButton", &CarDetailsButtons::playButton)
      .Field("skipButton", &CarDetailsButtons::skipButton)
      .Field("buyButton", &CarDetailsButtons::buyButton)
      .Field("unlockButton", &CarDetailsButtons::unlockButton);
  Reflect<CarDetailsLock>("CarDetailsLock")
      .Base<Behaviour>()
      .Field("timeDisplayGroup", &CarDetailsLock::timeDisplayGroup)
      .Field("timeDisplay", &CarDetailsLock::timeDisplay)
      .Field("levelDisplayGroup", &CarDetailsLock::levelDisplayGroup)
      .Field("levelDisplay", &CarDetailsLock::levelDisplay)
      .Method("UpdateTime", &CarDetailsLock::UpdateTime);
  Reflect<CarDetailsPrice>("CarDetailsPrice")
      .Base<Behaviour>()
      .Field("priceDisplay", &CarDetailsPrice::priceDisplay)
      .Field("priceLabelDisplay", &CarDetailsPrice::priceLabelDisplay)
      .Field("iconDisplay", &CarDetailsPrice::iconDisplay)
      .Field("timeGroup", &CarDetailsPrice::timeGroup)
      .Field("timeDisplay", &CarDetailsPrice::timeDisplay);
  Reflect<CarDetailsNewCarLabel>("CarDetailsNewCarLabel")
      .Base<Behaviour>()
      .Field("flare", &CarDetailsNewCarLabel::flare)
      .Field("label", &CarDetailsNewCarLabel::label)
      .Field("minX", &CarDetailsNewCarLabel::minX)
      .Field("maxX", &CarDetailsNewCarLabel::maxX)
      .Field("time", &CarDetailsNewCarLabel::time)
      .Method("Play", &CarDetailsNewCarLabel::Play);
  // A list item, unlike the four types above, which sit directly on Behaviour. The string
  // priceDisplay is registered for four types in this file, so a field string identifies a member
  // only together with its type's name.
  Reflect<CarPriceDisplay>("CarPriceDisplay")
      .Base<ScrollListItem>()
      .Field("priceDisplay", &CarPriceDisplay::priceDisplay)
      .Field("priceLabel", &CarPriceDisplay::priceLabel);
}

void RegisterCarDetailsPane() {
  using engine::Reflect;
  // The method addresses are taken without a cast, which works only while each name has a single
  // overload. A second Refresh on the pane, for example, would make &CarDetailsPane::Refresh
  // ambiguous and call for the static_cast used in CarDetailsUpgradeGroup's chain.
  Reflect<CarDetailsPane>("CarDetailsPane")
      .Base<Pane>()
      .Field("upgradeWindow", &CarDetailsPane::upgradeWindow)
      .Field("carNameDisplay", &CarDetailsPane::carNameDisplay)
      .Field("hitPointsBar", &CarDetailsPane::hitPointsBar)
      .Field("accelerationBar", &CarDetailsPane::accelerationBar)
      .Field("maxSpeedBar", &CarDetailsPane::maxSpeedBar)
      .Field("nitroSpeedBar", &CarDetailsPane::nitroSpeedBar)
      .Field("nitroAmountBar", &CarDetailsPane::nitroAmountBar)
      .Field("lockDisplay", &CarDetailsPane::lockDisplay)
      .Field("carShowcase", &CarDetailsPane::carShowcase)
      .Field("buttons", &CarDetailsPane::buttons)
      .Field("priceDisplay", &CarDetailsPane::priceDisplay)
      .Field("leftPane", &CarDetailsPane::leftPane)
      .Field("bottomBar", &CarDetailsPane::bottomBar)
      .Field("carPick", &CarDetailsPane::carPick)
      .Field("newCarLabel", &CarDetailsPane::newCarLabel)
      .Field("currentPowerDisplay", &CarDetailsPane::currentPowerDisplay)
      .Field("maxPowerDisplay", &CarDetailsPane::maxPowerDisplay)
      .Field("sideArrows", &CarDetailsPane::sideArrows)
      .Field("insufficientPowerWindow", &CarDetailsPane::insufficientPowerWindow)
      .Field("insufficientPowerCurrent", &CarDetailsPane::insufficientPowerCurrent)
      .Field("insufficientPowerDisplay", &CarDetailsPane::insufficientPowerDisplay)
      .Field("insufficientPowerBodyDisplay", &CarDetailsPane::insufficientPowerBodyDisplay)
      .Field("insufficientPowerButtonDisplay", &CarDetailsPane::insufficientPowerButtonDisplay)
      .Field("prevCarButton", &CarDetailsPane::prevCarButton)
      .Field("nextCarButton", &CarDetailsPane::nextCarButton)
      .Field("upgradeExclamationMark", &CarDetailsPane::upgradeExclamationMark)
      .Method("Refresh", &CarDetailsPane::Refresh)
      .Method("SetCarNotNew", &CarDetailsPane::SetCarNotNew)
      .Method("ShowcaseTransitionFinished", &CarDetailsPane::ShowcaseTransitionFinished)
      .Method("PlayAction", &CarDetailsPane::PlayAction)
      .Method("PlayAnywayAction", &CarDetailsPane::PlayAnywayAction)
      .Method("BuyAction", &CarDetailsPane::BuyAction)
      .Method("UnlockAction", &CarDetailsPane::UnlockAction)
      .Method("RepairAction", &CarDetailsPane::RepairAction)
      .Method("SkipAction", &CarDetailsPane::SkipAction)
      .Method("ResprayAction", &CarDetailsPane::ResprayAction)
      .Method("UpgradesAction", &CarDetailsPane::UpgradesAction)
      .Method("CycleCarNextAction", &CarDetailsPane::CycleCarNextAction)
      .Method("CycleCarPrevAction", &CarDetailsPane::CycleCarPrevAction)
      .Method("InsufficientPowerConfirm", &CarDetailsPane::InsufficientPowerConfirm)
      .Method("CloseInsufficientPowerWindow", &CarDetailsPane::CloseInsufficientPowerWindow);
}

void RegisterUpgradeWindow() {
  using engine::Behaviour;
  using engine::Reflect;
  // Refresh() and Refresh(int) share a name, so the static_cast picks the one without arguments;
  // the plain address would be ambiguous. ConfirmUpgrade and ConfirmSkip are not in the chain, so
  // a call by string reaches Upgrade and Skip but not these two. Private state such as secondsToGo
  // and currentPrice cannot be listed, because this free function has no access to it.
  Reflect<CarDetailsUpgradeGroup>("CarDetailsUpgradeGroup")
      .Base<Behaviour>()
      .Field("parent", &CarDetailsUpgradeGroup::parent)
      .Field("currentStatBar", &CarDetailsUpgradeGroup::currentStatBar)
      .Field("nextUpgradeStatBar", &CarDetailsUpgradeGroup::nextUpgradeStatBar)
      .Field("powerDisplay", &CarDetailsUpgradeGroup::powerDisplay)
      .Field("timeGroup", &CarDetailsUpgradeGroup::timeGroup)
      .Field("timeDisplay", &CarDetailsUpgradeGroup::timeDisplay)
      .Field("priceGroup", &CarDetailsUpgradeGroup::priceGroup)
      .Field("priceDisplay", &CarDetailsUpgradeGroup::priceDisplay)
      .Field("priceIcon", &CarDetailsUpgradeGroup::priceIcon)
      .Field("button", &CarDetailsUpgradeGroup::button)
      .Field("exclamationMark", &CarDetailsUpgradeGroup::exclamationMark)
      .Method("Refresh", static_cast<void (CarDetailsUpgradeGroup::*)()>(&CarDetailsUpgradeGroup::Refresh))
      .Method("Tick", &CarDetailsUpgradeGroup::Tick)
      .Method("Upgrade", &CarDetailsUpgradeGroup::Upgrade)
      .Method("Skip", &CarDetailsUpgradeGroup::Skip);
  // The objects point at each other: control leads to the CarDetailsPane, the five group fields to
  // a CarDetailsUpgradeGroup each, and a group's parent field to a window of this type. The car
  // itself is not registered: data is private, and Show(CarData*) takes the car at run time.
  Reflect<CarDetailsUpgradeWindow>("CarDetailsUpgradeWindow")
      .Base<Window>()
      .Field("control", &CarDetailsUpgradeWindow::control)
      .Field("hitPointsGroup", &CarDetailsUpgradeWindow::hitPointsGroup)
      .Field("accelerationGroup", &CarDetailsUpgradeWindow::accelerationGroup)
      .Field("maxSpeedGroup", &CarDetailsUpgradeWindow::maxSpeedGroup)
      .Field("nitroSpeedGroup", &CarDetailsUpgradeWindow::nitroSpeedGroup)
      .Field("nitroTanksGroup", &CarDetailsUpgradeWindow::nitroTanksGroup)
      .Method("CloseAction", &CarDetailsUpgradeWindow::CloseAction);
}

void RegisterShowcase() {
  using engine::Behaviour;
  using engine::Reflect;
  Reflect<MenuCar>("MenuCar")
      .Base<Behaviour>()
      .Field("model", &MenuCar::model)
      .Field("paintRenderers", &MenuCar::paintRenderers);
  // MenuCarShowcase derives from Behaviour and not from Pane, so it lists its own ShowFinished and
  // HideFinished, which the Pane types in this file do not.
  Reflect<MenuCarShowcase>("MenuCarShowcase")
      .Base<Behaviour>()
      .Field("cars", &MenuCarShowcase::cars)
      .Field("rotator", &MenuCarShowcase::rotator)
      .Field("overlay", &MenuCarShowcase::overlay)
      .Field("cam", &MenuCarShowcase::cam)
      .Field("cameraAnchor", &MenuCarShowcase::cameraAnchor)
      .Field("normalModePoint", &MenuCarShowcase::normalModePoint)
      .Field("showcaseModePoint", &MenuCarShowcase::showcaseModePoint)
      .Field("idleRotationSpeed", &MenuCarShowcase::idleRotationSpeed)
      .Field("idleCameraRotationSpeed", &MenuCarShowcase::idleCameraRotationSpeed)
      .Method("OverlayFadeInComplete", &MenuCarShowcase::OverlayFadeInComplete)
      .Method("OverlayFadeOutComplete", &MenuCarShowcase::OverlayFadeOutComplete)
      .Method("DisableOverlay", &MenuCarShowcase::DisableOverlay)
      .Method("ShowFinished", &MenuCarShowcase::ShowFinished)
      .Method("HideFinished", &MenuCarShowcase::HideFinished);
  Reflect<MenuCarShowcaseRotatorButton>("MenuCarShowcaseRotatorButton")
      .Base<Touchable>()
      .Field("detailsPane", &MenuCarShowcaseRotatorButton::detailsPane);
  // Has a method and no fields: the chain is there so that AnimationFinished can be found by name.
  // Changing that string breaks whatever uses it, with no compile error.
  Reflect<MenuCarShowcaseCameraCallback>("MenuCarShowcaseCameraCallback")
      .Base<Behaviour>()
      .Method("AnimationFinished", &MenuCarShowcaseCameraCallback::AnimationFinished);
}

void RegisterGarage() {
  using engine::Reflect;
  Reflect<GarageCarDisplay>("GarageCarDisplay")
      .Base<ScrollListItem>()
      .Field("carNameDisplay", &GarageCarDisplay::carNameDisplay)
      .Field("hitPointDisplay", &GarageCarDisplay::hitPointDisplay)
      .Field("picRenderer", &GarageCarDisplay::picRenderer)
      .Field("statusRenderer", &GarageCarDisplay::statusRenderer)
      .Field("repairRenderer", &GarageCarDisplay::repairRenderer)
      .Field("lockOverlay", &GarageCarDisplay::lockOverlay)
      .Method("CountdownFinished", &GarageCarDisplay::CountdownFinished)
      .Method("PressedAction", &GarageCarDisplay::PressedAction)
      .Method("RepairAction", &GarageCarDisplay::RepairAction);
  // Registers no methods; the garage's actions are on GarageCarDisplay instead.
  Reflect<GaragePane>("GaragePane")
      .Base<Pane>()
      .Field("carDisplays", &GaragePane::carDisplays)
      .Field("scrollList", &GaragePane::scrollList);
}

}  // namespace

// The one function here visible outside the file, as the helpers sit in an unnamed namespace. It
// has to run before anything looks these types up by name. A helper takes effect only through its
// call here, so a new one must be added to the list.
void RegisterCarScreenTypes() {
  RegisterCarDetailsParts();
  RegisterCarDetailsPane();
  RegisterUpgradeWindow();
  RegisterShowcase();
  RegisterGarage();
}
