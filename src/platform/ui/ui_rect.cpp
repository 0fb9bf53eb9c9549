/*
 * Registers the five placement inputs of a rectangle; the laid-out results stay out, since the
 * layout pass supplies them through SetLaidOut.
 */
#include "platform/ui/ui_rect.h"

#include "platform/reflect/type_registry.h"

namespace engine {

void UiRect::DeclareType() {
  Reflect<UiRect>("UiRect")
      .Base<Component>()
      .Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("anchoredPosition", &UiRect::anchoredPosition)
      .Field("sizeDelta", &UiRect::sizeDelta);
}

}  // namespace engine
