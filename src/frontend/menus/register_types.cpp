#include "frontend/menus/register_types.h"

#include "frontend/menus/campaign_register_types.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/menus/car_register_types.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/map_rewards_pane.h"
#include "frontend/menus/main_pane.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/menu_default_top_bar.h"
#include "frontend/menus/menu_mock.h"
#include "frontend/menus/music_controller.h"
#include "frontend/menus/options_bar_slider.h"
#include "frontend/menus/options_pane.h"
#include "frontend/menus/pane.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/menus/shop_register_types.h"
#include "frontend/popups/register_types.h"
#include "frontend/widgets/register_types.h"
#include "frontend/popups/window.h"
#include "frontend/widgets/counter_display.h"
#include "frontend/widgets/progress_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/reflect/type_registry.h"
#include "racing/hud/options_bar.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/ref.h"

void RegisterFrontendMenuTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  RegisterFrontendWidgetTypes();
  RegisterFrontendPopupTypes();

  Reflect<Pane>("Pane")
      .Base<Behaviour>()
      .Field("type", &Pane::type)
      .Field("hasBottomBar", &Pane::hasBottomBar)
      .Method("ShowFinished", &Pane::ShowFinished)
      .Method("HideFinished", &Pane::HideFinished)
      .Method("Back", &Pane::Back);
  RegisterCampaignPaneTypes();
  RegisterShopTypes();
  RegisterCarScreenTypes();
  Reflect<MainPane>("MainPane")
      .Base<Pane>()
      .Field("playBar", &MainPane::playBar)
      .Field("bg", &MainPane::bg)
      .Method("ShowSingleAction", &MainPane::ShowSingleAction)
      .Method("ShowAchievsAction", &MainPane::ShowAchievsAction)
      .Method("ShowShopAction", &MainPane::ShowShopAction)
      .Method("SettingsAction", &MainPane::SettingsAction)
      .Method("ExitAction", &MainPane::ExitAction)
      .Method("ShowGarageAction", &MainPane::ShowGarageAction);

  Reflect<OptionsPane>("OptionsPane")
      .Base<Pane>()
      .Field("chosenCameraModeDisplay", &OptionsPane::chosenCameraModeDisplay)
      .Field("chosenSteeringMethodDisplay", &OptionsPane::chosenSteeringMethodDisplay)
      .Field("chosenSpeedUnitsDisplay", &OptionsPane::chosenSpeedUnitsDisplay)
      .Field("animationAnchor", &OptionsPane::animationAnchor)
      .Field("galleryWindow", &OptionsPane::galleryWindow)
      .Method("ChangeCameraAction", &OptionsPane::ChangeCameraAction)
      .Method("ChangeSteeringAction", &OptionsPane::ChangeSteeringAction)
      .Method("ChangeUnitAction", &OptionsPane::ChangeUnitAction)
      .Method("GalleryAction", &OptionsPane::GalleryAction);
  Reflect<OptionsBarSlider>("OptionsBarSlider")
      .Base<Touchable>()
      .Field("control", &OptionsBarSlider::control)
      .Field("mainCam", &OptionsBarSlider::mainCam);
  Reflect<MusicController>("MusicController")
      .Base<Behaviour>()
      .Field("musicClips", &MusicController::musicClips)
      .Field("source", &MusicController::source)
      .Field("playlist", &MusicController::playlist)
      .Field("fadeTime", &MusicController::fadeTime)
      .Method("FadeOut", &MusicController::FadeOut)
      .Method("PlayNext", &MusicController::PlayNext);

  Reflect<MenuControl>("MenuControl")
      .Base<Behaviour>()
      .Field("mainPane", &MenuControl::mainPane)
      .Field("chapterPane", &MenuControl::chapterPane)
      .Field("gameModePane", &MenuControl::gameModePane)
      .Field("mapPane", &MenuControl::mapPane)
      .Field("carDetailsPane", &MenuControl::carDetailsPane)
      .Field("resultsPane", &MenuControl::resultsPane)
      .Field("mapRewardsPane", &MenuControl::mapRewardsPane)
      .Field("shopPane", &MenuControl::shopPane)
      .Field("optionsPane", &MenuControl::optionsPane)
      .Field("achievPane", &MenuControl::achievPane)
      .Field("playerInfoBar", &MenuControl::playerInfoBar)
      .Field("exitWindow", &MenuControl::exitWindow)
      .Field("galleryWindow", &MenuControl::galleryWindow)
      .Field("levelUpWindow", &MenuControl::levelUpWindow)
      .Field("musicController", &MenuControl::musicController)
      .Method("ShowSinglePlayer", &MenuControl::ShowSinglePlayer)
      .Method("ShowOptions", &MenuControl::ShowOptions)
      .Method("ShowShop", &MenuControl::ShowShop)
      .Method("GoBack", &MenuControl::GoBack)
      .Method("ShowExitWindow", &MenuControl::ShowExitWindow)
      .Method("HideExitWindow", &MenuControl::HideExitWindow)
      .Method("ShowGalleryWindow", &MenuControl::ShowGalleryWindow)
      .Method("QuitAction", &MenuControl::QuitAction);

  Reflect<PlayerInfoBar>("PlayerInfoBar")
      .Base<Behaviour>()
      .Field("goldDisplay", &PlayerInfoBar::goldDisplay)
      .Field("vipDisplay", &PlayerInfoBar::vipDisplay)
      .Field("levelDisplay", &PlayerInfoBar::levelDisplay)
      .Field("xpBarDisplay", &PlayerInfoBar::xpBarDisplay)
      .Field("shopButton", &PlayerInfoBar::shopButton)
      .Method("ShopAction", &PlayerInfoBar::ShopAction)
      .Method("DebugExpAction", &PlayerInfoBar::DebugExpAction);
  Reflect<MenuDefaultTopBar>("MenuDefaultTopBar")
      .Base<Behaviour>()
      .Field("label", &MenuDefaultTopBar::label)
      .Method("BackAction", &MenuDefaultTopBar::BackAction)
      .Method("OptionsAction", &MenuDefaultTopBar::OptionsAction);
  Reflect<MenuMock>("MenuMock")
      .Base<Behaviour>()
      .Field("buttonWidth", &MenuMock::buttonWidth)
      .Field("buttonHeight", &MenuMock::buttonHeight)
      .Field("players", &MenuMock::players)
      .Field("playersString", &MenuMock::playersString)
      .Method("CreateRaceData", &MenuMock::CreateRaceData);
}
