/*
 * Registers the stack's and the mask's settings by name; both components only hold values and do
 * no layout or clipping themselves.
 */
#include "platform/ui/ui_layout_parts.h"

#include "platform/reflect/type_registry.h"

namespace engine {

void UiVerticalStack::DeclareType() {
  Reflect<UiVerticalStack>("UiVerticalStack")
      .Base<Component>()
      .Field("spacing", &UiVerticalStack::spacing)
      .Field("fitHeight", &UiVerticalStack::fitHeight);
}

void UiRectMask::DeclareType() {
  Reflect<UiRectMask>("UiRectMask").Base<Component>().Field("padding", &UiRectMask::padding);
}

}  // namespace engine
