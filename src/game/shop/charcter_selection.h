#pragma once
// The suit-colour screen: six colours of the hero's suit, each a texture pair on the suit's material. The first is
// owned from the start, the others are bought with money or unlocked by a watched reward ad; the chosen one is
// worn. Owned flags and the choice live in the device's preferences, so a new game keeps them.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Material;
class SceneObject;
class Texture;
namespace ui {
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace ui
}  // namespace engine

namespace Game {

class Charcter_Selection : public engine::Component {
public:
    static constexpr int ColourCount = 6;
    static constexpr int FirstRunGift = 500;  ///< money, paid the first time the screen is shown
    static constexpr const char* SaveSkinKey = "SaveSkin";

    engine::Ref<engine::SceneObject> MainPanel, SkinPanel, SelectButton, BuyButton, prizebutton, EnoughCashPanel,
        Character;
    /// The suit's materials, one a finish; every one takes the colour's textures.
    std::vector<std::shared_ptr<engine::Material>> DazavoBody;
    std::vector<std::shared_ptr<engine::Texture>> BodyTexture, BodyNormalMap;
    std::vector<int> BodyColorPrice;
    std::vector<std::string> BodyColorPrefs;  ///< owned-flag keys, "C0" to "C5"
    engine::Ref<engine::ui::Text> TotalMoney, Body_C_Price;
    std::vector<engine::Ref<engine::ui::Image>> C_btn_Bg;
    std::vector<engine::Ref<engine::SceneObject>> C_Lock;
    std::shared_ptr<engine::ui::Sprite> Delector_img, Selector_img;
    engine::Ref<engine::ui::Slider> Damage, Health, Power;
    float d_healt = 0.3f, d_damage = 0.5f, d_power = 0.4f;
    int ic = 0;  ///< the colour last tapped

    void BodyTextureclick(int colour);
    void BuyBodyTexture();
    void BuyBodyTextureThroughads();
    void Back();
    void colorlocks();
    void ItialSkin();
    void Changeimage(int selected);
    void ShowStats(float power, float health, float damage);

    /// Puts colour i's textures on the suit's materials.
    static void Wear(const std::vector<std::shared_ptr<engine::Material>>& suit,
                     const std::shared_ptr<engine::Texture>& main, const std::shared_ptr<engine::Texture>& normal);
    bool Owned(int colour) const;

protected:
    void OnStart() override;

private:
    void ShowColour(int colour);
    void ShowOwnedButtons(bool owned);
    void WritePrice(const std::string& text);
};

}  // namespace Game
