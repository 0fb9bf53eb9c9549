/*
 * Gathers the widgets' type declarations into a single call, so that startup code needs no
 * knowledge of the separate widget classes. Each class describes itself in its own static
 * DeclareType, and this function only runs them in turn.
 */
#include "frontend/widgets/register_types.h"

#include "frontend/widgets/car_stat_bar.h"
#include "frontend/widgets/counter_display.h"
#include "frontend/widgets/decorations.h"
#include "frontend/widgets/menu_button.h"
#include "frontend/widgets/menu_view.h"
#include "frontend/widgets/progress_bar.h"
#include "frontend/widgets/roller.h"
#include "frontend/widgets/roller_buttons.h"
#include "frontend/widgets/scroll_list.h"

// A new widget needs its header included above and its own call here. A derived class that lacks a
// DeclareType of its own would still compile in this list, because the call would find the
// inherited one and declare the base type a second time.
void RegisterFrontendWidgetTypes() {
  MenuButton::DeclareType();
  ColoredMenuButton::DeclareType();
  ColoredMenuButtonWithLabel::DeclareType();
  // The roller family goes from base to derived: Roller, then its two directions, then the lists
  // built on them.
  Roller::DeclareType();
  HorizontalRoller::DeclareType();
  VerticalRoller::DeclareType();
  HorizontalScrollList::DeclareType();
  VerticalScrollList::DeclareType();
  ScrollListItem::DeclareType();
  RollerControl::DeclareType();
  RollerButton::DeclareType();
  RollerIntButton::DeclareType();
  MenuRollerButton::DeclareType();
  ColoredMenuRollerButton::DeclareType();
  MenuRollerIntButton::DeclareType();
  ProgressBar::DeclareType();
  PlayerInfoBarItem::DeclareType();
  XPDisplayBar::DeclareType();
  SpritePulser::DeclareType();
  MainPlayUnderlayBlinker::DeclareType();
  ButtonShineAnimation::DeclareType();
  CarStatBar::DeclareType();
  HitpointCarStatBar::DeclareType();
  MenuViewCamera::DeclareType();
  UIFloatingElement::DeclareType();
}
