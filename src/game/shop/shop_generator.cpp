// The shop's lists built from the catalogue: a category button and a scrolling list per category item, an entry
// per item below it. The screen is built this way; GenerateUI rebuilds it whole from the registry.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/items/items_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

using Items::GameItem;

namespace {
// Path inside a category's list to the object that holds the rows; without it CreateShopItem
// returns null and the list stays empty.
constexpr const char* kListContent = "Viewport/Content";

// Collects depth first, an object's own items before its children's. A division or hidden item is
// left out, yet the walk goes on below its object: with gun G and a nested division D holding H,
// the outer category lists G and H. An inactive child cuts off its whole subtree, while the
// starting object's own active state is not tested.
void ListedBelow(engine::SceneObject& object, std::vector<GameItem*>& out) {
    for (GameItem* item : object.GetAll<GameItem>())
        if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) out.push_back(item);
    for (engine::SceneObject* child : object.Children())
        if (child->ActiveSelf()) ListedBelow(*child, out);
}

engine::SceneObject& Copy(const engine::Template& blank, engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& copy = engine::Instantiate(blank, &parent);
    copy.SetName(name);
    copy.SetLocalScale(engine::Vec3{1});
    return copy;
}
}  // namespace

std::vector<GameItem*> ShopManager::ItemsOfCategory(GameItem& category) {
    std::vector<GameItem*> items;
    ListedBelow(category.Owner(), items);
    return items;
}

// Clearing comes before the registry check, so without a registry the lists are left empty. A
// visible division in the registry gets its own button even when nested in another, so an item can
// have a row in more than one list.
void ShopManager::GenerateUI() {
    ClearCategories();
    ClearElements();
    auto* registry = Items::ItemsManager::Instance();
    if (!registry) return;
    for (const auto& [id, ref] : registry->AssembleGameitems()) {
        GameItem* category = ref.TryGet();
        if (!category || category->ShopVariables.HideInShop || !category->ShopVariables.isDivision) continue;
        Shop::ShopCategory* button = CreateShopCategory(*category);
        if (!button || !button->Container) continue;
        for (GameItem* item : ItemsOfCategory(*category)) CreateShopItem(*item, *button->Container);
    }
    engine::Log::Info("Shop UI is generated");
}

Shop::ShopCategory* ShopManager::CreateShopCategory(GameItem& category) {
    auto* categories = Links.Categories.TryGet();
    auto* elements = Links.Elements.TryGet();
    // Both parents and both templates are checked before the first copy, so a missing one leaves
    // no button without its list.
    if (!categories || !elements || !BlankCategory || !BlankContainer) return nullptr;
    engine::SceneObject& button = Copy(BlankCategory, *categories, category.ShopVariables.Name);
    engine::SceneObject& list = Copy(BlankContainer, *elements, category.ShopVariables.Name);
    // The list lies where its parent does: the lists of all categories share one place.
    if (auto* parent = elements->Get<engine::ui::RectTransform>()) {
        auto& rect = engine::ui::RectOf(list);
        rect.SetAnchoredPosition(parent->AnchoredPosition());
        rect.SetSize(parent->Size());
        list.SetLocalRotation(elements->LocalRotation());
    }
    auto* entry = button.Get<Shop::ShopCategory>();
    if (!entry) return nullptr;
    entry->GameItem = &category;
    entry->Container = list;
    // Comes last: SetUP shows the item's icon and name and hides the list, so GameItem and
    // Container must already be set.
    entry->SetUP();
    return entry;
}

Shop::ShopItem* ShopManager::CreateShopItem(GameItem& item, engine::SceneObject& container) {
    engine::SceneObject* content = container.Find(kListContent);
    if (!content || !BlankElement) return nullptr;
    engine::SceneObject& row = Copy(BlankElement, *content, item.ShopVariables.Name);
    auto* entry = row.Get<Shop::ShopItem>();
    if (!entry) return nullptr;
    entry->GameItem = &item;
    entry->SetUP();
    return entry;
}

void ShopManager::ClearCategories() {
    if (auto* categories = Links.Categories.TryGet()) ClearPlaceholder(categories);
}

void ShopManager::ClearElements() {
    if (auto* elements = Links.Elements.TryGet()) ClearPlaceholder(elements);
}

// Walks a copy of the child list, because SetParent(nullptr) takes the child out of the
// placeholder's own list during the loop.
void ShopManager::ClearPlaceholder(engine::SceneObject* placeholder) {
    if (!placeholder) return;
    // Detached first, so a list rebuilt in the same frame does not find the old rows.
    for (engine::SceneObject* child : std::vector(placeholder->Children())) {
        child->SetParent(nullptr);
        engine::Engine::Current().Destroy(*child);
    }
}

// A panel without a RectTransform is left as it is, scale included.
void ShopManager::FixPanelRect(engine::SceneObject& panel) {
    auto* rect = panel.Get<engine::ui::RectTransform>();
    if (!rect) return;
    panel.SetLocalScale(engine::Vec3{1});
    rect->SetPivot({0.5f, 0.5f});
    rect->Stretch();
}

// Follows the parents up to the root; an object without a parent is returned itself.
engine::SceneObject& ShopManager::getProtoParent(engine::SceneObject& object) {
    engine::SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace Game
