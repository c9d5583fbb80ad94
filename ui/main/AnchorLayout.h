#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// Places each control at a fixed rectangle of its parent and keeps the control's distance to the
// edges it is anchored to when the parent changes size: anchored left and right, it stretches
// with the width; right only, it moves with the right edge; top and bottom, it stretches with the
// height; bottom only, it moves with the bottom edge. Positions are in the parent's own
// coordinates (its top-left corner, not its contents rectangle).
//
// Every control keeps a base rectangle and the parent size at which that rectangle holds: the
// designed rectangle and the designed parent size, until code sets the control's left edge or
// width by hand (setControlLeft, setControlWidth); the anchors then work on from the new value.
// The layout moves its controls only when the parent's size differs from the size it last laid
// out, so a later activation at the same size keeps whatever was set by hand.
class AnchorLayout : public QLayout {
    Q_OBJECT

public:
    enum Anchor { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
    Q_DECLARE_FLAGS(Anchors, Anchor)

    // designedSize: the parent size at which the designed rectangles hold; it is also the size
    // hint. minimumSize: the smallest size the parent should get.
    AnchorLayout(QWidget *parent, const QSize &designedSize, const QSize &minimumSize);
    ~AnchorLayout() override;

    // Adds a control (reparenting it to the layout's widget) with its designed rectangle, and
    // places it there at once.
    void addControl(QWidget *control, const QRect &designedRect, Anchors anchors);

    // Sets a control's left edge (its width kept) or its width (its left edge kept). The layout
    // of the control's parent first brings every control up to date with the parent's current
    // size, so that the value set here is the one that holds at this size. Works on any control;
    // a control that no AnchorLayout places is simply moved or resized.
    static void setControlLeft(QWidget *control, int left);
    static void setControlWidth(QWidget *control, int width);

    // QLayout
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Entry {
        QLayoutItem *item;
        QRect base;       // rectangle at baseParent
        QSize baseParent; // parent size at which base holds
        Anchors anchors;
    };

    QSize parentSize() const;
    // Lays every control out for the parent's current size, unless that was done already.
    void followParent();
    void place(const Entry &entry, const QSize &parent) const;
    void setByHand(QWidget *control, const QRect &rect);
    static AnchorLayout *of(QWidget *control);

    QList<Entry> m_entries;
    QSize m_designedSize;
    QSize m_minimumSize;
    QSize m_laidOutFor; // parent size of the last layout pass
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Anchors)
