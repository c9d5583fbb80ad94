/*
 * Keeps the label's stored text as given and draws a copy in which every CR LF and every lone CR
 * is turned into LF, using the style's item-text drawing in place of QLabel's own painting.
 */
#include "ui/dialogs/LineBreakLabel.h"

#include <QPainter>
#include <QStyle>

LineBreakLabel::LineBreakLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

QString LineBreakLabel::displayText() const
{
    QString shown = text();
    // CR LF has to be replaced first; replacing lone CR first would turn each CR LF into two line
    // breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void LineBreakLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), displayText(),
                          foregroundRole());
}
