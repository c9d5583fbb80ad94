#pragma once

#include <QLabel>

// A plain-text label of several lines whose text may separate its lines by CR alone, as the
// program's texts do. text() keeps the text as it was given; only the drawing breaks the lines
// at CR, CR LF and LF alike.
class LineBreakLabel : public QLabel {
    Q_OBJECT

public:
    explicit LineBreakLabel(QWidget *parent = nullptr);

    // The text as drawn: every line break turned into LF.
    QString displayText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
