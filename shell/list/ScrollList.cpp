#include "shell/list/ScrollList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"

ScrollList ScrollList::Make(eng::GameObject& parent, const std::string& name, eng::LayoutGroup::Kind layout,
                            float spacing) {
  ScrollList list;
  list.object = parent.AddChild(name);
  list.scroll = list.object->AddComponent<eng::ScrollView>();
  list.scroll->contentPath = "Viewport/Content";
  // Only an enabled scroll view clips, and the first enabled one on an object takes the drags:
  // this second one, which never moves, keeps the clip while the first is disabled.
  auto* clip = list.object->AddComponent<eng::ScrollView>(false, false);
  clip->contentPath = list.scroll->contentPath;

  auto* viewport = list.object->AddChild("Viewport");
  viewport->rect().Fill();
  list.content = viewport->AddChild("Content");
  auto& rect = list.content->rect();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  list.layout = list.content->AddComponent<eng::LayoutGroup>(layout, spacing);
  list.layout->stretchChildren = true;
  list.layout->fitContent = true;
  return list;
}
