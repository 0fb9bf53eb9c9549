#include "platform/ui/register_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/register_types.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_dropdown_list.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout_parts.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_scrollbar.h"
#include "platform/ui/ui_text.h"

namespace engine {

void RegisterUiTypes() {
  RegisterRenderTypes();
  Reflect<UiRect>("UiRect")
      .Base<Component>()
      .Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("anchoredPosition", &UiRect::anchoredPosition)
      .Field("sizeDelta", &UiRect::sizeDelta);
  Reflect<UiVerticalStack>("UiVerticalStack")
      .Base<Component>()
      .Field("spacing", &UiVerticalStack::spacing)
      .Field("fitHeight", &UiVerticalStack::fitHeight);
  Reflect<UiRectMask>("UiRectMask").Base<Component>().Field("padding", &UiRectMask::padding);
  Reflect<UiCanvas>("UiCanvas")
      .Base<Behaviour>()
      .Field("referenceHeight", &UiCanvas::referenceHeight)
      .Field("minimumWidth", &UiCanvas::minimumWidth)
      .Field("sortingOrder", &UiCanvas::sortingOrder)
      .Field("cameraDepth", &UiCanvas::cameraDepth)
      .Field("clearFlags", &UiCanvas::clearFlags)
      .Field("backgroundColor", &UiCanvas::backgroundColor)
      .Field("worldOrigin", &UiCanvas::worldOrigin);
  Reflect<UiGraphic>("UiGraphic")
      .Base<Renderer>()
      .Field("color", &UiGraphic::color)
      .Field("raycastTarget", &UiGraphic::raycastTarget);
  Reflect<UiImage>("UiImage").Base<UiGraphic>().Field("sprite", &UiImage::sprite);
  Reflect<UiText>("UiText")
      .Base<UiGraphic>()
      .Field("text", &UiText::text)
      .Field("font", &UiText::font)
      .Field("bold", &UiText::bold)
      .Field("fontSize", &UiText::fontSize)
      .Field("lineSpacing", &UiText::lineSpacing)
      .Field("alignment", &UiText::alignment)
      .Field("wrap", &UiText::wrap)
      .Field("fitHeight", &UiText::fitHeight);
  Reflect<UiPointerHandler>("UiPointerHandler").Base<Behaviour>();
  Reflect<UiEventSystem>("UiEventSystem").Base<Behaviour>().Field("dragThreshold", &UiEventSystem::dragThreshold);
  Reflect<UiButton>("UiButton")
      .Base<UiPointerHandler>()
      .Field("target", &UiButton::target)
      .MethodNameField("methodToCall", &UiButton::methodToCall, &UiButton::target)
      .Field("targetGraphic", &UiButton::targetGraphic)
      .Field("pressedColor", &UiButton::pressedColor)
      .Field("interactable", &UiButton::interactable);
  Reflect<UiScrollbar>("UiScrollbar")
      .Base<Component>()
      .Field("handle", &UiScrollbar::handle)
      .Field("vertical", &UiScrollbar::vertical)
      .Field("size", &UiScrollbar::size_)
      .Field("value", &UiScrollbar::value_);
  Reflect<UiScrollView>("UiScrollView")
      .Base<UiPointerHandler>()
      .Field("content", &UiScrollView::content)
      .Field("verticalScrollbar", &UiScrollView::verticalScrollbar);
  Reflect<UiDropdown>("UiDropdown")
      .Base<UiPointerHandler>()
      .Field("captionText", &UiDropdown::captionText)
      .Field("options", &UiDropdown::options)
      .Field("visibleRows", &UiDropdown::visibleRows)
      .Field("rowHeight", &UiDropdown::rowHeight)
      .Field("fontSize", &UiDropdown::fontSize)
      .Field("shadeColor", &UiDropdown::shadeColor)
      .Field("listColor", &UiDropdown::listColor)
      .Field("rowColor", &UiDropdown::rowColor)
      .Field("selectedRowColor", &UiDropdown::selectedRowColor)
      .Field("textColor", &UiDropdown::textColor);
  Reflect<UiDropdownList>("UiDropdownList").Base<UiPointerHandler>();
  Reflect<UiDropdownItem>("UiDropdownItem").Base<UiPointerHandler>().Field("row", &UiDropdownItem::row);
}

}  // namespace engine
