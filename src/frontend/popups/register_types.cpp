#include "frontend/popups/register_types.h"

#include "frontend/popups/lock_overlay.h"
#include "frontend/popups/popup.h"
#include "frontend/popups/window.h"
#include "platform/animation/lottie_player.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/ref.h"

void RegisterFrontendPopupTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  Reflect<Popup>("Popup")
      .Base<Behaviour>()
      .Field("labelDisplay", &Popup::labelDisplay)
      .Field("bodyDisplay", &Popup::bodyDisplay)
      .Method("ConfirmAction", &Popup::ConfirmAction)
      .Method("CloseAction", &Popup::CloseAction);
  Reflect<TwoButtonPopup>("TwoButtonPopup").Base<Popup>().Method("CancelAction", &TwoButtonPopup::CancelAction);
  Reflect<SpendPopup>("SpendPopup")
      .Base<Popup>()
      .Field("tapActionDisplay", &SpendPopup::tapActionDisplay)
      .Field("priceObject", &SpendPopup::priceObject)
      .Field("firstPriceDisplay", &SpendPopup::firstPriceDisplay)
      .Field("secondPriceDisplay", &SpendPopup::secondPriceDisplay)
      .Field("firstPriceIcon", &SpendPopup::firstPriceIcon)
      .Field("secondPriceIcon", &SpendPopup::secondPriceIcon);
  Reflect<InsufficientFundsPopup>("InsufficientFundsPopup")
      .Base<Popup>()
      .Field("goldGroup", &InsufficientFundsPopup::goldGroup)
      .Field("vipGroup", &InsufficientFundsPopup::vipGroup);
  Reflect<RaterPopup>("RaterPopup")
      .Base<Popup>()
      .Method("NoAction", &RaterPopup::NoAction)
      .Method("LowAction", &RaterPopup::LowAction)
      .Method("HighAction", &RaterPopup::HighAction);

  Reflect<Window>("Window").Base<Behaviour>().Method("Show", &Window::Show).Method("Hide", &Window::Hide);
  Reflect<BackableWindow>("BackableWindow").Base<Window>();
  Reflect<GalleryWindow>("GalleryWindow").Base<BackableWindow>();
  Reflect<LevelUpWindow>("LevelUpWindow")
      .Base<BackableWindow>()
      .Field("levelDisplay", &LevelUpWindow::levelDisplay)
      .Field("anim", &LevelUpWindow::anim);

  Reflect<LockOverlay>("LockOverlay").Base<Behaviour>().Method("Remove", &LockOverlay::Remove);
  Reflect<LevelLockOverlay>("LevelLockOverlay").Base<LockOverlay>().Field("levelDisplay", &LevelLockOverlay::levelDisplay);
  Reflect<TrophyLockOverlay>("TrophyLockOverlay")
      .Base<LockOverlay>()
      .Field("trophyDisplay", &TrophyLockOverlay::trophyDisplay);
  Reflect<CompletionLockOverlay>("CompletionLockOverlay")
      .Base<LockOverlay>()
      .Field("display", &CompletionLockOverlay::display);
  Reflect<TimeLockOverlay>("TimeLockOverlay")
      .Base<LockOverlay>()
      .Field("label", &TimeLockOverlay::label)
      .Field("display", &TimeLockOverlay::display)
      .Method("Refresh", &TimeLockOverlay::Refresh);
}
