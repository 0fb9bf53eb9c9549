/*
 * Fills the scene's fixed set of chapter cards from the chapter data and passes a tapped chapter
 * on to MenuControl. The pane's Init pairs cards and chapters by index, and each card keeps plain
 * pointers to its chapter and pane. A tap runs from the card's ClickedAction through the pane's
 * ChooseChapter to ChapterPicked.
 */
#include "frontend/menus/chapter_pane.h"

#include <algorithm>

#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "frontend/menus/card_helpers.h"
#include "frontend/menus/menu_control.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

// The pointers are set before Refresh, which does nothing without a chapter.
void ChapterDisplay::Init(ChapterPane* ownerPane, ChapterData* chapter, HorizontalScrollList* scrollList) {
  pane = ownerPane;
  chapterData = chapter;
  InitButtons(scrollList);
  Refresh();
}

void ChapterDisplay::Refresh() {
  if (!chapterData) return;
  if (chapterNameDisplay) chapterNameDisplay->text = chapterData->displayName;
  if (completionDisplay) completionDisplay->text = std::to_string(chapterData->percentComplete) + "%";
  TogglePicGrayscale(!chapterData->isUnlocked);
}

void ChapterDisplay::TogglePicGrayscale(bool grey) { card::SetGrayscale(picRenderer.Get(), grey); }

void ChapterDisplay::ClickedAction() {
  if (pane) pane->ChooseChapter(chapterData);
}

void ChapterPane::Init() {
  if (scrollList) scrollList->Init();
  chapterDatas = &DataManager::Instance().chapterDataManager;
  // More chapters than cards is logged and tolerated: the chapters past the last card are simply
  // not shown.
  if (chapterDatas->Count() > static_cast<int>(chapterDisplays.size())) {
    engine::Log::Warning("[ChapterPane] " + std::to_string(chapterDatas->Count()) + " chapters but only " +
                         std::to_string(chapterDisplays.size()) + " cards; showing those that fit");
  }
  for (int i = 0; i < ShownCount(); ++i) {
    if (chapterDisplays[i]) chapterDisplays[i]->Init(this, (*chapterDatas)[i], scrollList.Get());
  }
  // Cards without a chapter stay off the screen.
  for (size_t i = ShownCount(); i < chapterDisplays.size(); ++i) card::SetActive(chapterDisplays[i], false);
  Pane::Init();
}

// The smaller of the two counts, so an index below it is valid in both lists: 5 chapters and 3
// cards give 3. Before Init has set chapterDatas it is 0, which makes an early Refresh do nothing.
int ChapterPane::ShownCount() const {
  const int chapters = chapterDatas ? chapterDatas->Count() : 0;
  return std::min(chapters, static_cast<int>(chapterDisplays.size()));
}

void ChapterPane::Refresh() {
  for (int i = 0; i < ShownCount(); ++i) {
    if (chapterDisplays[i]) chapterDisplays[i]->Refresh();
  }
}

void ChapterPane::ChooseChapter(ChapterData* chapter) {
  if (MenuControl::instance) MenuControl::instance->ChapterPicked(chapter);
}

void ChapterDisplay::DeclareType() {
  engine::Reflect<ChapterDisplay>("ChapterDisplay")
      .Base<ScrollListItem>()
      .Field("picRenderer", &ChapterDisplay::picRenderer)
      .Field("chapterNameDisplay", &ChapterDisplay::chapterNameDisplay)
      .Field("completionDisplay", &ChapterDisplay::completionDisplay)
      .Method("ClickedAction", &ChapterDisplay::ClickedAction);
}

void ChapterPane::DeclareType() {
  engine::Reflect<ChapterPane>("ChapterPane")
      .Base<Pane>()
      .Field("scrollList", &ChapterPane::scrollList)
      .Field("chapterDisplays", &ChapterPane::chapterDisplays)
      .Method("BackAction", &ChapterPane::BackAction);
}
