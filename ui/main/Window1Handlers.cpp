#include "ui/main/Window1.h"

// Stub: filled in by the main-window behaviour work.

void Window1::Toolbar11_Action(QAction *item)
{
    Q_UNUSED(item);
}

void Window1::TFPrepend_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFAppend_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFReplace1_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFReplace2_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFRemove1_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFRemove1_TextChange(QLineEdit *field)
{
    Q_UNUSED(field);
}

void Window1::TFRemove2_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFRemove2_TextChange(QLineEdit *field)
{
    Q_UNUSED(field);
}

void Window1::cbIgnoreExt_ValueChanged(QCheckBox *box)
{
    Q_UNUSED(box);
}

void Window1::cbReplaceAll_Action(QCheckBox *box)
{
    Q_UNUSED(box);
}

void Window1::cbUseRegex_Action(QCheckBox *box)
{
    Q_UNUSED(box);
}

void Window1::TFAddSeqStart_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFAddSeqStart_TextChange(QLineEdit *field)
{
    Q_UNUSED(field);
}

void Window1::TFAddSeqIncr_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFAddSeqIncr_TextChange(QLineEdit *field)
{
    Q_UNUSED(field);
}

void Window1::TFAddSeqMask_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFAddSeqPos_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFAddSeqPos_TextChange(QLineEdit *field)
{
    Q_UNUSED(field);
}

void Window1::TFMove_KeyUp(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    Q_UNUSED(key);
}

void Window1::TFMove_TextChange(QLineEdit *field)
{
    Q_UNUSED(field);
}

bool Window1::FileList_KeyDown(FileListBox *list, const QString &key)
{
    Q_UNUSED(list);
    Q_UNUSED(key);
    return false;
}

void Window1::FileList_MouseEnter(FileListBox *list)
{
    Q_UNUSED(list);
}

void Window1::FileList_MouseExit(FileListBox *list)
{
    Q_UNUSED(list);
}

bool Window1::FileList_CellBackgroundPaint(FileListBox *list, QPainter *g, int row, int column)
{
    Q_UNUSED(list);
    Q_UNUSED(g);
    Q_UNUSED(row);
    Q_UNUSED(column);
    return false;
}

void Window1::FileListNew_MouseEnter(FileListBox *list)
{
    Q_UNUSED(list);
}

void Window1::FileListNew_MouseExit(FileListBox *list)
{
    Q_UNUSED(list);
}

bool Window1::FileListNew_CellBackgroundPaint(FileListBox *list, QPainter *g, int row, int column)
{
    Q_UNUSED(list);
    Q_UNUSED(g);
    Q_UNUSED(row);
    Q_UNUSED(column);
    return false;
}

void Window1::connectControls() {}
