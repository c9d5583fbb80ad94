#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <memory>

#include "ui/dialogs/SingleInstance.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QThread;
class FileListBox;
class ListedItems;
class ReportDisplay;
class Toolbar1;

// The main window: the two file lists side by side, the status line, the frame of rule fields
// and the toolbar. It owns no file data: it shows and edits the lists that App holds.
class Window1 : public SingleInstance<QMainWindow> {
    Q_OBJECT

public:
    explicit Window1(QWidget *parent = nullptr);
    ~Window1() override;

    // The designed content area below the toolbar, and the smallest the window may become.
    static constexpr int DesignedWidth = 751;
    static constexpr int DesignedHeight = 652;
    static constexpr int MinimumHeight = 420;

    // --- Control accessors, one per control, named as the control -------------------------
    QLabel *ProcInfo() const { return m_ProcInfo; }
    Toolbar1 *Toolbar11() const { return m_Toolbar11; }
    QGroupBox *GroupBox1() const { return m_GroupBox1; }
    QLabel *Label1() const { return m_Label1; }
    QLabel *Label2() const { return m_Label2; }
    QLabel *Label3() const { return m_Label3; }
    QLineEdit *TFPrepend() const { return m_TFPrepend; }
    QLineEdit *TFAppend() const { return m_TFAppend; }
    QLineEdit *TFReplace1() const { return m_TFReplace1; }
    QLabel *Label4() const { return m_Label4; }
    QLineEdit *TFReplace2() const { return m_TFReplace2; }
    QLabel *Label5() const { return m_Label5; }
    QLineEdit *TFRemove1() const { return m_TFRemove1; }
    QLabel *Label6() const { return m_Label6; }
    QLineEdit *TFRemove2() const { return m_TFRemove2; }
    QCheckBox *cbIgnoreExt() const { return m_cbIgnoreExt; }
    QCheckBox *cbReplaceAll() const { return m_cbReplaceAll; }
    QCheckBox *cbUseRegex() const { return m_cbUseRegex; }
    QLabel *Label8() const { return m_Label8; }
    QLineEdit *TFAddSeqStart() const { return m_TFAddSeqStart; }
    QLineEdit *TFAddSeqIncr() const { return m_TFAddSeqIncr; }
    QLabel *Label9() const { return m_Label9; }
    QLineEdit *TFAddSeqMask() const { return m_TFAddSeqMask; }
    QLabel *Label10() const { return m_Label10; }
    QLabel *Label11() const { return m_Label11; }
    QLineEdit *TFAddSeqPos() const { return m_TFAddSeqPos; }
    QLabel *Label12() const { return m_Label12; }
    QLabel *Label13() const { return m_Label13; }
    QLineEdit *TFMove() const { return m_TFMove; }
    FileListBox *FileList() const { return m_FileList; }
    FileListBox *FileListNew() const { return m_FileListNew; }
    QLabel *Label7() const { return m_Label7; }
    QLabel *LabelNew() const { return m_LabelNew; }
    // The rename run's report as both lists show it.
    ReportDisplay *reportDisplay() const { return m_reportDisplay.get(); }

    // --- Control event handlers ----------------------------------------------------------
    void Toolbar11_Action(QAction *item);
    void TFPrepend_KeyUp(QLineEdit *field, const QString &key);
    void TFAppend_KeyUp(QLineEdit *field, const QString &key);
    void TFReplace1_KeyUp(QLineEdit *field, const QString &key);
    void TFReplace2_KeyUp(QLineEdit *field, const QString &key);
    void TFRemove1_KeyUp(QLineEdit *field, const QString &key);
    void TFRemove1_TextChange(QLineEdit *field);
    void TFRemove2_KeyUp(QLineEdit *field, const QString &key);
    void TFRemove2_TextChange(QLineEdit *field);
    void cbIgnoreExt_ValueChanged(QCheckBox *box);
    void cbReplaceAll_Action(QCheckBox *box);
    void cbUseRegex_Action(QCheckBox *box);
    void TFAddSeqStart_KeyUp(QLineEdit *field, const QString &key);
    void TFAddSeqStart_TextChange(QLineEdit *field);
    void TFAddSeqIncr_KeyUp(QLineEdit *field, const QString &key);
    void TFAddSeqIncr_TextChange(QLineEdit *field);
    void TFAddSeqMask_KeyUp(QLineEdit *field, const QString &key);
    void TFAddSeqPos_KeyUp(QLineEdit *field, const QString &key);
    void TFAddSeqPos_TextChange(QLineEdit *field);
    void TFMove_KeyUp(QLineEdit *field, const QString &key);
    void TFMove_TextChange(QLineEdit *field);
    bool FileList_KeyDown(FileListBox *list, const QString &key);
    void FileList_MouseEnter(FileListBox *list);
    void FileList_MouseExit(FileListBox *list);
    bool FileList_CellBackgroundPaint(FileListBox *list, QPainter *g, int row, int column);
    void FileListNew_MouseEnter(FileListBox *list);
    void FileListNew_MouseExit(FileListBox *list);
    bool FileListNew_CellBackgroundPaint(FileListBox *list, QPainter *g, int row, int column);

    // --- Menu-item accessors (the window's menu bar) ---------------------------------------
    QAction *EditMenu() const;
    QAction *FileQuit() const;
    QAction *About() const;
    QAction *EditSelectAll() const;
    QAction *UntitledMenu0() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu1() const;
    QAction *EditUndo() const;

    // --- Window events ---------------------------------------------------------------------
    void Event_Close();
    void Event_Open();
    // Files and folders dropped on the window: the bytes of the drag's URI list, its URIs in
    // drop order; URIs that name no local file are the items that are not file-system items.
    void Event_DropObject(const QByteArray &uriList);
    void Event_Resizing();

    // --- List display and name preview -----------------------------------------------------
    void ShowFileList(const QString &mode);
    void Vornalix(); // the name preview, in rename/gui/NamePreview.cpp (docs/ARCHITECTURE.md)

    // --- Localized texts ---------------------------------------------------------------------
    static QString ltCurrentName(const QString &language = QString());
    static QString ltNewName(const QString &language = QString());
    static QString ltRemoveFrom(const QString &language = QString());
    static QString ltRemoveTo(const QString &language = QString());
    static QString ltReplace(const QString &language = QString());
    static QString ltReplaceWith(const QString &language = QString());
    static QString ltReplaceAll(const QString &language = QString());
    static QString ltRexeg(const QString &language = QString());
    static QString ltPrependWith(const QString &language = QString());
    static QString ltAppendWith(const QString &language = QString());
    static QString ltIgnoreExt(const QString &language = QString());
    static QString ltSeqNum(const QString &language = QString());
    static QString ltSeqStart(const QString &language = QString());
    static QString ltSeqIncr(const QString &language = QString());
    static QString ltSeqMask(const QString &language = QString());
    static QString ltSeqPos(const QString &language = QString());
    static QString ltProcess(const QString &language = QString());
    static QString ltStartOver(const QString &language = QString());

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();  // builds the 33 controls from the layout table
    void connectControls(); // the 28 control-event connections
    QAction *menuItem(const char *name) const;

    // Shared handler bodies.
    void textFieldKey(QLineEdit *field, const QString &key);
    void numericFieldKey(QLineEdit *field, const QString &key);
    void emptyWhenNotPositive(QLineEdit *field);
    void checkBoxChanged(QCheckBox *box);
    void pointingHand(FileListBox *list);
    void cursorCleared(FileListBox *list);

    // The name preview's own pass over the entries; false when it was stopped.
    bool previewPass();
    // The entries in list order (sorted by NaturalOrder, their new names moving along, when
    // `sort`; `order` then tells where each came from, for the notes kept beside them), and the
    // current names to show for them; `longest` is the length of the longest name. Works only
    // on the lists it is given, so it may run beside the event loop.
    static QStringList arrangeEntries(QStringList &files, QStringList &fresh, bool sort,
                                      qint64 &longest, std::vector<qsizetype> &order);
    // Both lists show these names of App's entries, and the status line their number.
    void showNames(const QStringList &names, qint64 longest);
    // Takes dropped items in and shows them, with the event loop running beside the work.
    void takeInDrop(const QByteArray &uriList);
    // The second half of it: sorts the entries taken in, makes them and the notes of their
    // items App's, shows them and previews their new names.
    void showDrop(QStringList &files, QStringList &fresh, ListedItems &listed, QThread &noting);

    // A released or pressed key as the handlers take it: Return 13, keypad Enter 3, Up 30,
    // Down 31, Backspace 8, Delete 127, otherwise the typed character.
    static QString keyText(const QKeyEvent *event);
    // Delivers key, enter and leave events of the controls to their handlers; true when the
    // event is consumed.
    bool dispatchControlEvent(QObject *watched, QEvent *event);
    // Moves or sizes a control the way the resize handler wants it, so that the layout keeps it.
    void setDesignedGeometry(QWidget *control, const QRect &rect);
    using KeyUpHandler = void (Window1::*)(QLineEdit *, const QString &);
    QHash<QLineEdit *, KeyUpHandler> m_keyUpHandlers;
    // From the first show to the first paint the window is being placed on its screen.
    bool m_shown = false;
    bool m_placing = false;

    QLabel *m_ProcInfo = nullptr;
    Toolbar1 *m_Toolbar11 = nullptr;
    QGroupBox *m_GroupBox1 = nullptr;
    QLabel *m_Label1 = nullptr;
    QLabel *m_Label2 = nullptr;
    QLabel *m_Label3 = nullptr;
    QLineEdit *m_TFPrepend = nullptr;
    QLineEdit *m_TFAppend = nullptr;
    QLineEdit *m_TFReplace1 = nullptr;
    QLabel *m_Label4 = nullptr;
    QLineEdit *m_TFReplace2 = nullptr;
    QLabel *m_Label5 = nullptr;
    QLineEdit *m_TFRemove1 = nullptr;
    QLabel *m_Label6 = nullptr;
    QLineEdit *m_TFRemove2 = nullptr;
    QCheckBox *m_cbIgnoreExt = nullptr;
    QCheckBox *m_cbReplaceAll = nullptr;
    QCheckBox *m_cbUseRegex = nullptr;
    QLabel *m_Label8 = nullptr;
    QLineEdit *m_TFAddSeqStart = nullptr;
    QLineEdit *m_TFAddSeqIncr = nullptr;
    QLabel *m_Label9 = nullptr;
    QLineEdit *m_TFAddSeqMask = nullptr;
    QLabel *m_Label10 = nullptr;
    QLabel *m_Label11 = nullptr;
    QLineEdit *m_TFAddSeqPos = nullptr;
    QLabel *m_Label12 = nullptr;
    QLabel *m_Label13 = nullptr;
    QLineEdit *m_TFMove = nullptr;
    FileListBox *m_FileList = nullptr;
    FileListBox *m_FileListNew = nullptr;
    bool m_followingScroll = false; // one list is being brought to the other's first row
    QLabel *m_Label7 = nullptr;
    QLabel *m_LabelNew = nullptr;
    std::unique_ptr<ReportDisplay> m_reportDisplay;
    QString m_acceptedDropType; // the file type whose drops the window accepts, once open
};

// The open main window, or a new one (built, then opened) when none is open.
Window1 *theWindow1();
// The open main window, or nullptr when none is open.
Window1 *openWindow1();
// Creates the main window as the default window when none is open.
void OpenDefaultWindow();
