/*
 * Declares the UI types in one call, with one DeclareType() per type, and brings in the render
 * types itself, so a caller needs no separate call for those. A UI type left out of the list is
 * not declared by this function.
 */
#include "platform/ui/register_types.h"

#include "platform/render/register_types.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_dropdown_list.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout_parts.h"
#include "platform/ui/ui_pointer.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_scrollbar.h"
#include "platform/ui/ui_text.h"

namespace engine {

void RegisterUiTypes() {
  // Runs first, so that the render types are in place before the first UI type is declared.
  RegisterRenderTypes();
  UiRect::DeclareType();
  UiVerticalStack::DeclareType();
  UiRectMask::DeclareType();
  UiCanvas::DeclareType();
  UiGraphic::DeclareType();
  UiImage::DeclareType();
  UiText::DeclareType();
  UiPointerHandler::DeclareType();
  UiEventSystem::DeclareType();
  UiButton::DeclareType();
  UiScrollbar::DeclareType();
  UiScrollView::DeclareType();
  UiDropdown::DeclareType();
  UiDropdownList::DeclareType();
  UiDropdownItem::DeclareType();
}

}  // namespace engine
