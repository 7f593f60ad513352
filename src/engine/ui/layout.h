#pragma once
// Automatic layout: groups that place their children in a row, a column or a grid, fitters that size a
// rectangle to its content or to an aspect ratio. Everything re-flows in one pass before input and drawing.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

/// Overrides what a layout group reads from a child. Negative values mean "not set".
class LayoutElement : public Component {
public:
    bool IgnoreLayout = false;  ///< the groups skip this child
    float MinWidth = -1, MinHeight = -1;
    float PreferredWidth = -1, PreferredHeight = -1;
    float FlexibleWidth = -1, FlexibleHeight = -1;  ///< share of the space left over

protected:
    void OnCreate() override;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding Pad;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    /// Placement of the children; the group's preferred size for fitters.
    virtual void Arrange(RectTransform& self) = 0;
    virtual Vec2 PreferredSize(RectTransform& self) = 0;

protected:
    void OnCreate() override;
};

/// A row (horizontal) or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = false, ChildControlHeight = false;  ///< the group sets the children's sizes
    bool ChildForceExpandWidth = true, ChildForceExpandHeight = true;
    bool ReverseArrangement = false;

    void Arrange(RectTransform& self) override;
    Vec2 PreferredSize(RectTransform& self) override;

protected:
    explicit LinearLayoutGroup(int axis) : m_axis(axis) {}

private:
    int m_axis;  ///< 0 row, 1 column
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 CellSize{100, 100};
    Vec2 Spacing{0};
    Constraint Rule = Constraint::Flexible;
    int ConstraintCount = 2;

    void Arrange(RectTransform& self) override;
    Vec2 PreferredSize(RectTransform& self) override;

private:
    Vec2i Cells(RectTransform& self, int count) const;
};

class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit Horizontal = Fit::Unconstrained;
    Fit Vertical = Fit::Unconstrained;

protected:
    void OnCreate() override;
};

class AspectRatioFitter : public Component {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    Mode AspectMode = Mode::None;
    float AspectRatio = 1;  ///< width / height

protected:
    void OnCreate() override;
};

/// The layout pass: sizes from fitters, then group placement, top down.
class LayoutPass {
public:
    static void Run(RectTransform& root);
    /// What a layout group reads from a child: min, preferred and flexible size.
    struct Sizes {
        Vec2 min{0}, preferred{0}, flexible{0};
    };
    static Sizes ChildSizes(RectTransform& child);
    /// The preferred size of an object's content: its layout group, else its graphic, else its rectangle.
    static Vec2 ContentSize(RectTransform& rt);
    static bool Participates(const RectTransform& child);
};

}  // namespace engine::ui
