#pragma once
#include <string>
#include <vector>

#include "frontend/menus/pane.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/scene/ref.h"

class ChapterData;
class ChapterDataManager;
class ChapterPane;
namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// A chapter card of the scene: picture, name and completion.
class ChapterDisplay : public ScrollListItem {
 public:
  static void DeclareType();
  ChapterData* chapterData = nullptr;
  ChapterPane* pane = nullptr;
  engine::Ref<engine::SpriteRenderer> picRenderer;
  engine::Ref<engine::TextMesh> chapterNameDisplay;
  engine::Ref<engine::TextMesh> completionDisplay;

  void Init(ChapterPane* ownerPane, ChapterData* chapter, HorizontalScrollList* scrollList);
  void Refresh();
  void TogglePicGrayscale(bool grey);
  // A grey chapter can be picked too: its modes show their own locks.
  void ClickedAction();
};

// The chapters, one scene card each.
class ChapterPane : public Pane {
 public:
  static void DeclareType();
  std::string paneTitle = "Tap to Choose Your Chapter";
  ChapterDataManager* chapterDatas = nullptr;
  engine::Ref<HorizontalScrollList> scrollList;
  std::vector<engine::Ref<ChapterDisplay>> chapterDisplays;

  void Init() override;
  void Refresh() override;
  void ChooseChapter(ChapterData* chapter);
  void BackAction() { Back(); }

 private:
  int ShownCount() const;
};
