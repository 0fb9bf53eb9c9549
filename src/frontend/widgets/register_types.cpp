#include "frontend/widgets/register_types.h"

#include "core/touch/button.h"
#include "frontend/widgets/car_stat_bar.h"
#include "frontend/widgets/counter_display.h"
#include "frontend/widgets/decorations.h"
#include "frontend/widgets/menu_button.h"
#include "frontend/widgets/menu_view.h"
#include "frontend/widgets/progress_bar.h"
#include "frontend/widgets/roller_buttons.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/ref.h"

namespace {

template <typename T>
engine::TypeBuilder<T>& ScrollListFields(engine::TypeBuilder<T>& builder) {
  return builder.Field("slots", &T::slots)
      .Field("elementLength", &T::elementLength)
      .Field("offset", &T::offset);
}

template <typename T>
engine::TypeBuilder<T>& RollerFields(engine::TypeBuilder<T>& builder) {
  return builder.Field("start", &T::start)
      .Field("end", &T::end)
      .Field("reverse", &T::reverse)
      .Field("speedFactor", &T::speedFactor);
}

}  // namespace

void RegisterFrontendWidgetTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  Reflect<MenuButton>("MenuButton").Base<Button>();
  Reflect<ColoredMenuButton>("ColoredMenuButton")
      .Base<MenuButton>()
      .Field("underlay", &ColoredMenuButton::underlay)
      .Field("currentColor", &ColoredMenuButton::currentColor);
  Reflect<ColoredMenuButtonWithLabel>("ColoredMenuButtonWithLabel")
      .Base<ColoredMenuButton>()
      .Field("labelDisplay", &ColoredMenuButtonWithLabel::labelDisplay);

  RollerFields(Reflect<Roller>("Roller").Base<Behaviour>());
  Reflect<HorizontalRoller>("HorizontalRoller").Base<Roller>();
  Reflect<VerticalRoller>("VerticalRoller").Base<Roller>();
  ScrollListFields(Reflect<HorizontalScrollList>("HorizontalScrollList").Base<HorizontalRoller>());
  ScrollListFields(Reflect<VerticalScrollList>("VerticalScrollList").Base<VerticalRoller>());
  Reflect<ScrollListItem>("ScrollListItem").Base<Behaviour>().Field("scrollListButtons", &ScrollListItem::scrollListButtons);

  Reflect<RollerControl>("RollerControl").Base<Touchable>().Field("roller", &RollerControl::roller);
  Reflect<RollerButton>("RollerButton")
      .Base<Touchable>()
      .Field("roller", &RollerButton::roller)
      .Field("control", &RollerButton::control)
      .Field("methodToCall", &RollerButton::methodToCall);
  Reflect<RollerIntButton>("RollerIntButton")
      .Base<Touchable>()
      .Field("roller", &RollerIntButton::roller)
      .Field("id", &RollerIntButton::id);
  Reflect<MenuRollerButton>("MenuRollerButton").Base<RollerButton>();
  Reflect<ColoredMenuRollerButton>("ColoredMenuRollerButton")
      .Base<MenuRollerButton>()
      .Field("underlay", &ColoredMenuRollerButton::underlay)
      .Field("currentColor", &ColoredMenuRollerButton::currentColor);
  Reflect<MenuRollerIntButton>("MenuRollerIntButton").Base<RollerIntButton>();

  Reflect<ProgressBar>("ProgressBar")
      .Base<Behaviour>()
      .Field("bar", &ProgressBar::bar)
      .Field("speed", &ProgressBar::speed);
  Reflect<PlayerInfoBarItem>("PlayerInfoBarItem")
      .Base<Behaviour>()
      .Field("display", &PlayerInfoBarItem::display)
      .Field("speed", &PlayerInfoBarItem::speed);
  Reflect<XPDisplayBar>("XPDisplayBar").Base<Behaviour>().Field("display", &XPDisplayBar::display);
  Reflect<SpritePulser>("SpritePulser")
      .Base<Behaviour>()
      .Field("spriteRenderer", &SpritePulser::spriteRenderer)
      .Field("from", &SpritePulser::from)
      .Field("to", &SpritePulser::to)
      .Field("speed", &SpritePulser::speed);
  Reflect<MainPlayUnderlayBlinker>("MainPlayUnderlayBlinker")
      .Base<Behaviour>()
      .Field("sr", &MainPlayUnderlayBlinker::sr)
      .Field("from", &MainPlayUnderlayBlinker::from)
      .Field("to", &MainPlayUnderlayBlinker::to);
  Reflect<ButtonShineAnimation>("ButtonShineAnimation")
      .Base<Behaviour>()
      .Field("display", &ButtonShineAnimation::display)
      .Field("animTime", &ButtonShineAnimation::animTime)
      .Method("Shine", &ButtonShineAnimation::Shine);
  Reflect<CarStatBar>("CarStatBar")
      .Base<Behaviour>()
      .Field("statType", &CarStatBar::statType)
      .Field("suffix", &CarStatBar::suffix)
      .Field("barLabel", &CarStatBar::barLabel)
      .Field("bar", &CarStatBar::bar)
      .Field("roundPlaces", &CarStatBar::roundPlaces)
      .Field("showMax", &CarStatBar::showMax)
      .Field("disableBar", &CarStatBar::disableBar);
  Reflect<HitpointCarStatBar>("HitpointCarStatBar").Base<CarStatBar>();
  Reflect<MenuViewCamera>("MenuViewCamera").Base<Behaviour>();
  Reflect<UIFloatingElement>("UIFloatingElement")
      .Base<Behaviour>()
      .Field("side", &UIFloatingElement::side)
      .Field("type", &UIFloatingElement::type)
      .Field("designLimit", &UIFloatingElement::designLimit);
}
