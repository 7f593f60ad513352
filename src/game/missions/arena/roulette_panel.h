#pragma once
// The prize wheel's panel: a strip of prize cells scrolling behind a window with a fixed selector. Pulling the
// slider and letting go spends a chip, draws the prize at once and scrolls so that it stops under the selector;
// cells that leave the window on the left are recycled to the right end with random prizes.
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "engine/ui/events.h"
#include "game/missions/arena/prize_wheel.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

namespace Roulette {

class RouletteCell : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_IconImage, m_Background;
    std::shared_ptr<engine::ui::Sprite> m_SelectBackgroundSprite, m_UnselectBackgroundSprite;

    engine::ui::RectTransform& rectTransform();
    Prize* GetPrize() const { return m_Prize.TryGet(); }
    void SetPrize(Prize* prize);
    void SetSelectState(bool selected);

private:
    engine::Ref<Prize> m_Prize;
    engine::Ref<engine::ui::RectTransform> m_RectTransform;
    int m_selected = -1;
};

class LuckUpButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_IconImage;
    engine::Ref<engine::ui::Text> m_CurrentDiscribution, m_LuckDiscribution;
    engine::Ref<engine::ui::Button> m_Button;

    engine::ui::Button* Button();
    void SetLuckPrize(Prize& prize, float current, float luck);
};

}  // namespace Roulette

class RoulettePanel : public engine::Component {
public:
    static constexpr float MaxPullStart = 0.2f;  ///< the highest slider value at which a pull may start
    static constexpr float StopJitter = 0.3f;    ///< cell widths the stop may fall either side of the centre
    static constexpr int MaxFillAttempts = 100;  ///< draws of a cell's prize before any givable one is taken

    engine::Ref<engine::ui::Text> m_Description;
    engine::Ref<engine::SceneObject> SupportFinger;
    engine::Ref<engine::ui::Slider> m_Slider;
    engine::Ref<engine::SceneObject> m_LuckButton, m_BackButton;
    engine::Ref<Roulette::GetPrizePanel> m_GetPrizePanel;
    engine::Ref<engine::SceneObject> m_LuckPanel, LuckUpContainer;
    engine::Ref<engine::ui::Image> LuckIndicator;
    engine::Ref<engine::ui::RectTransform> m_Mask;
    engine::Ref<engine::ui::HorizontalLayoutGroup> m_MovableContainer;
    engine::Ref<engine::AudioSource> m_MusicSource;
    float SelectPositionPercent = 0.5f;    ///< share of the window's width where the selector sits
    engine::Curve m_TotalLenghtPerSlider;  ///< scroll length (units) by slider value
    engine::Curve m_SpeedPerLenght;        ///< scroll speed (units/s) by remaining length
    engine::Event<> OnSpin;
    engine::Template CellPrefab;  ///< one cell of the strip
    int CellPoolCount = 6;
    engine::Template LuckUpPrefab;  ///< one luck-up button
    int LuckUpPoolCount = 3;

    /// Build actions: the strip's cells, or the luck-up buttons, made afresh from their templates.
    void GenerateCells();
    void GenerateLuckUp();

    Roulette::RouletteController* Controller() const { return m_Controller.TryGet(); }
    void SetController(Roulette::RouletteController* controller);
    std::vector<Roulette::LuckUpButton*> LuckUpButtons();
    const std::vector<Roulette::PrizeProbability>& Distribution() const { return m_PrizesDistribution; }
    Roulette::RouletteCell* SelectedCell() const { return m_SelectedCell.TryGet(); }
    const std::vector<engine::Ref<Roulette::RouletteCell>>& Cells() const { return MovableCells; }
    bool Spinning() const { return RouletteResidualLenght > 0; }
    bool Luck() const { return m_Luck; }
    Roulette::Prize* NeedPrize() const { return m_NeedPrize.TryGet(); }

    // The slider's pointer handlers.
    void MouseDown();
    void MouseUp();
    void BeginDrag();
    void EndDrag();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void FrameStep() override;

private:
    void FindCells();
    void ResetSlider();
    bool LuckUpPossible() const;
    void FillCellsRandom();
    Roulette::Prize* RandomEntry() const;
    Roulette::Prize* NextCellPrize();
    void SetUpLuckButtons();
    void Boost(const Roulette::LuckPrize& luck);
    void Spin();
    void FindSelected();
    void Move(float distance);
    void Finish();
    void ShowSpins();
    float StripX() const;
    void SetStripX(float x);

    engine::Ref<Roulette::RouletteController> m_Controller;
    std::vector<Roulette::PrizeProbability> m_PrizesDistribution;
    engine::Ref<Roulette::Prize> m_NeedPrize, LastGeneratedPrize;
    float CellSpace = 0, SelectOffset = 0;
    int RouletteCount = 0;
    float RouletteResidualLenght = 0, RouletteTotalLenght = 0;
    engine::Ref<engine::ui::RectTransform> MovableTransform;
    float leftBorder = 0, rightBorder = 0;
    std::vector<engine::Ref<Roulette::RouletteCell>> MovableCells;
    engine::Ref<Roulette::RouletteCell> m_SelectedCell;
    std::vector<engine::Ref<Roulette::LuckUpButton>> m_LuckUpButtons;
    bool m_luckButtonsFound = false;
    bool m_Luck = false, Fail = false, FailDrag = false;
    bool m_measured = false;
};

namespace Roulette {

/// Forwards the slider's press, release and drag to the panel.
class RoulettePullHandle : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IEndDragHandler {
public:
    engine::Ref<RoulettePanel> Panel;

    void OnPointerDown(engine::ui::PointerEventData&) override {
        if (Panel) Panel->MouseDown();
    }
    void OnPointerUp(engine::ui::PointerEventData&) override {
        if (Panel) Panel->MouseUp();
    }
    void OnBeginDrag(engine::ui::PointerEventData&) override {
        if (Panel) Panel->BeginDrag();
    }
    void OnEndDrag(engine::ui::PointerEventData&) override {
        if (Panel) Panel->EndDrag();
    }
};

}  // namespace Roulette
