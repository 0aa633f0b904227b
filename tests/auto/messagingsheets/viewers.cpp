// SPDX-License-Identifier: LGPL-2.1-or-later
// The image viewers of the chats, the image editor and the homework image preview.

#include "screensheets.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace {

// Each table entry at the end pairs a stylesheet path with a builder function, a widget state, a
// reader and the value the reader should give. A builder does no work while the table is filled
// in; called later with a Screen, it lays out a small copy of one window, and finish() picks out
// the widget to be read and sets its switches. The layouts keep widgets apart so that a reading of
// one bar or button does not pick up its neighbour. These constants are built at start-up in the
// order written, so whatever the table uses must stay above it.
const QString ChatViewer = QStringLiteral(":/im/qss/ChatList/ChatImagePreview.qss");
const QString Viewer = QStringLiteral(":/im/qss/ChatList/ImagePreview.qss");
const QString Editor = QStringLiteral(":/im/qss/ChatList/ImageEditor.qss");
const QString Homework = QStringLiteral(":/im/qss/homework/HomeworkImagePreview.qss");

// Shared text of the labels, text buttons and description fields that get any. The entries that
// check a text colour read widgets carrying this text, since a widget without text would paint no
// glyphs to take the colour from.
const QString Blocks = blocks(4);

// Called in the table with a bare file name, such as tool("zoomin_hover.svg"), to give the
// expected picture. The viewers, the image editor and the homework preview all have entries that
// use it, so a change of this path touches every screen here.
const PictureDirectory tool(":/imagePreview/images/imagePreview/");

// The expected max2 pictures belong to entries whose button has isMaximized set to true; the max1
// pictures belong to entries where it is false or was never set.
const PictureDirectory windowButton(":/im/images/MainWindow/");

// Not limited to the homework preview: the image editor's m_selectBtn, eraserBtn and
// m_loadImageBtn are also expected to show pictures from this directory.
const PictureDirectory homeworkTool(":/homework/images/homework/");

// Serves the entries for the editor's selectBtnLasso, whose two picture sets both lie here.
const PictureDirectory capture(":/images/capture/");

/// Style switches the client sets on the widget read, before the stylesheet is applied.
using Switches = QVector<QPair<const char *, QVariant>>;

/// Lays @p names out left to right in @p parent, as buttons of kind @p T.
template<class T>
void buttonRow(Screen &screen, QWidget *parent, std::initializer_list<const char *> names,
               QPoint origin, QSize size, int step)
{
    // The origin is a copy, so moving it along does not disturb the caller's point. With origin x
    // 344, width 40 and step 44, three names land at x 344, 388 and 432, leaving 4px between
    // buttons. A step smaller than the width would make the buttons overlap and hide part of each
    // other.
    for (const char *name : names) {
        // The name becomes the object name, which is what finish() searches for and what an id
        // selector in a stylesheet matches, so it must be spelled exactly as in the stylesheet.
        screen.add<T>(parent, QLatin1String(name), QRect(origin, size));
        // Only x moves, because rx() gives a reference to that coordinate; a second line of
        // buttons needs another call with a different y.
        origin.rx() += step;
    }
}

// Last step of each builder: finds the widget that the table entry is about, puts the switches on
// it and returns it. The widget remains part of the tree under the top widget, so the caller gets
// a pointer into that tree and not a separate object.
QWidget *finish(QWidget *top, const QString &name, const Switches &switches)
{
    // An empty name selects the graphics view, which viewer() and editor() add without an object
    // name. findChild searches all levels below the top widget but not the top widget itself, so a
    // button inside the foot bar is found directly. Object names therefore have to be unique
    // within one screen, or the entry may read a different widget than it means to.
    QWidget *target
        = name.isEmpty() ? top->findChild<QGraphicsView *>() : top->findChild<QWidget *>(name);
    // qFatal ends the whole run, so a misspelt name in the table is reported at once and the loop
    // below never works on a null pointer.
    if (!target)
        qFatal("the screen has no widget %s", qPrintable(name));
    // Names such as isMaximized, isFit and clsName are not declared properties of these widgets,
    // so setProperty creates them as dynamic properties, which attribute selectors in a stylesheet
    // can match. They go on the found widget alone; its parents and neighbours do not get them.
    for (const auto &setting : switches)
        target->setProperty(setting.first, setting.second);
    return target;
}

// A viewer as its module builds it: title bar with the window buttons, the image between the
// previous and next buttons, the foot bar of image tools and the description. The chat viewer
// has a print button, the general viewer a button that shows the original image.
std::function<QWidget *(Screen &)> viewer(const char *viewerClass, const QString &name,
                                          const Switches &switches = {},
                                          const QVariant &app = QVariant())
{
    // Everything is captured by value because the function runs long after viewer() has returned.
    // For the class name only the pointer is copied, so callers must pass a string that lives on,
    // as the literals used here do.
    return [=](Screen &screen) -> QWidget * {
        // Compares the characters and not the pointers, so it does not matter where the name is
        // stored. The result decides which extra button the foot bar gets; any class name other
        // than ChatImagePreview leads to the general layout.
        const bool chat = qstrcmp(viewerClass, "ChatImagePreview") == 0;
        QWidget *top = screen.top(viewerClass);
        // The default argument is an invalid QVariant, which leaves the property unset and so
        // stands for the standard client. Unlike the switches, app is set on the top widget, so it
        // can govern the rules for everything below it. The value is matched by case: the table
        // expects "Meeting" to keep the standard colour #EFF1F5, while "meeting" gives #F4F4F4.
        if (app.isValid())
            top->setProperty("app", app);
        // The bands fill a height of 360 without overlap: title bar 0 to 48, image area to 244,
        // foot bar to 300 and description to 360.
        QWidget *titleBar = screen.add(top, QStringLiteral("titleBar"), QRect(0, 0, 480, 48));
        // The last button ends at 432 + 40 = 472, and everything left of x 344 stays bare. The
        // title bar entries depend on that: they read the bar's top left corner and a pixel at x
        // 100, where no button may cover the bar's own colour or bottom line.
        buttonRow<QPushButton>(screen, titleBar, {"btnMinimize", "btnMaximize", "btnClose"},
                               QPoint(344, 4), QSize(40, 40), 44);
        // Added without an object name, so finish() has to find it by its type when it is given an
        // empty name.
        screen.add<QGraphicsView>(top, QString(), QRect(56, 56, 368, 180));
        // Centred on the image: 126 + 20 and 56 + 90 both give 146. Both this button and btnNext
        // stand 8px clear of the image, which spans x 56 to 424.
        screen.add<QPushButton>(top, QStringLiteral("btnPrevious"), QRect(8, 126, 40, 40));
        screen.add<QPushButton>(top, QStringLiteral("btnNext"), QRect(432, 126, 40, 40));
        // Its buttons keep at least 8px away from each corner, so the corner radius entries for
        // this bar see only the bar's own rounding.
        QWidget *footBar = screen.add(top, QStringLiteral("footBar"), QRect(0, 244, 480, 56));
        // Seven buttons at a step of 40 start at x 8 and end at 248 + 36 = 284.
        buttonRow<QPushButton>(screen, footBar,
                               {"btnRestore", "btnZoomout", "btnZoomin", "btnRotate", "btnShare",
                                "btnSave", "btnSaveToCloud"},
                               QPoint(8, 8), QSize(36, 36), 40);
        // The print button continues the row, since 8 + 7 * 40 = 288. The original-image button is
        // wider and ends at 300 + 96 = 396, before the edit button at 404. It gets text because
        // its entries read the text colour at rest, hovered and pressed; the print button is
        // checked by its picture and needs none.
        if (chat)
            screen.add<QPushButton>(footBar, QStringLiteral("btnPrint"), QRect(288, 8, 36, 36));
        else
            screen
                .add<QPushButton>(footBar, QStringLiteral("btnViewOriginalImage"),
                                  QRect(300, 12, 96, 32))
                ->setText(Blocks);
        // Present in both viewers and for both clients, so one layout serves the entries with and
        // without the meeting switch.
        screen.add<QPushButton>(footBar, QStringLiteral("m_pBtnEdit"), QRect(404, 12, 68, 32))
            ->setText(Blocks);
        // Holds text because one entry expects its writing to be #202020. Setting it as plain text
        // keeps the field from interpreting the content as markup with formatting of its own.
        screen.add<QTextEdit>(top, QStringLiteral("textDesc"), QRect(0, 300, 480, 60))
            ->setPlainText(Blocks);
        // Must come last: the search sees only widgets that have already been added, and a name
        // that is looked up too early would end the run.
        return finish(top, name, switches);
    };
}

// The chat viewer in the standard client. It passes no app value, so the top widget never receives
// that property, which is a different case from giving it some other value.
std::function<QWidget *(Screen &)> chatViewer(const QString &name, const Switches &switches = {})
{
    return viewer("ChatImagePreview", name, switches);
}

// The general viewer in the standard client. Its foot bar has btnViewOriginalImage and no
// btnPrint, so an entry that asks this builder for btnPrint ends in the qFatal of finish().
std::function<QWidget *(Screen &)> generalViewer(const QString &name, const Switches &switches = {})
{
    return viewer("ImagePreview", name, switches);
}

// Takes the class name as an argument because both viewers have meeting entries. The layout is the
// same as in the standard client, so a differing reading comes from the stylesheet's rules and not
// from the geometry.
std::function<QWidget *(Screen &)> meetingViewer(const char *viewerClass, const QString &name,
                                                 const Switches &switches = {})
{
    return viewer(viewerClass, name, switches, QStringLiteral("meeting"));
}

// The image editor: the viewer's layout with a panel of drawing tools beside the image.
std::function<QWidget *(Screen &)> editor(const QString &name, const Switches &switches = {})
{
    // Also runs only when it is called with a Screen, hence the captures by value. There is no app
    // argument, as the table has no meeting entries for the editor.
    return [=](Screen &screen) -> QWidget * {
        QWidget *top = screen.top("ImageEditor");
        QWidget *titleBar = screen.add(top, QStringLiteral("titleBar"), QRect(0, 0, 480, 48));
        // Same places as in the viewers but other object names, so an entry for the maximise
        // button must ask for m_maxBtn here and for btnMaximize there.
        buttonRow<QPushButton>(screen, titleBar, {"m_minBtn", "m_maxBtn", "closeBtn"},
                               QPoint(344, 4), QSize(40, 40), 44);
        // Same size as in the viewers, but moved left to end at x 376, which leaves the strip from
        // 384 for the tool panel.
        screen.add<QGraphicsView>(top, QString(), QRect(8, 56, 368, 180));
        // Wide enough for exactly two columns: the second button starts at 4 + 48 = 52 and ends at
        // 52 + 44 = 96. The three rows start at y 4, 64 and 124, and the last ends at 168, inside
        // the height of 188.
        QWidget *tools
            = screen.add(top, QStringLiteral("painterToolWidget"), QRect(384, 52, 96, 188));
        // At 44 by 44 the lasso button has room for the margin that one entry checks: the pixel at
        // (6, 22) lies within the 10px left margin at half height, so it should show the
        // background #E8E8E8 and not the picture.
        buttonRow<QPushButton>(screen, tools, {"m_selectBtn", "selectBtnLasso"}, QPoint(4, 4),
                               QSize(44, 44), 48);
        buttonRow<QPushButton>(screen, tools, {"eraserBtn", "m_loadImageBtn"}, QPoint(4, 64),
                               QSize(44, 44), 48);
        buttonRow<QPushButton>(screen, tools, {"m_shotBtn", "m_deleteBtn"}, QPoint(4, 124),
                               QSize(44, 44), 48);
        // A button that is not checkable ignores setChecked(true), so without this the entries in
        // the Checked state would read an unchecked button. The loop has to follow the rows above,
        // and each name must be among the buttons added there, because the result of the search is
        // used directly.
        for (const char *checkable : {"m_selectBtn", "selectBtnLasso", "eraserBtn"})
            tools->findChild<QPushButton *>(QLatin1String(checkable))->setCheckable(true);
        QWidget *footBar = screen.add(top, QStringLiteral("footBar"), QRect(0, 244, 480, 56));
        // Eight buttons here, as btnAdapt is a button of its own beside btnRestore. The last one
        // ends at 288 + 36 = 324, well before m_finishBtn at 392.
        buttonRow<QPushButton>(screen, footBar,
                               {"btnRestore", "btnAdapt", "btnZoomout", "btnZoomin", "btnRotate",
                                "btnShare", "btnSave", "btnSaveToCloud"},
                               QPoint(8, 10), QSize(36, 36), 40);
        // The text is needed by the entry that reads the writing of the disabled button, expected
        // to be #DFDFDF.
        screen.add<QPushButton>(footBar, QStringLiteral("m_finishBtn"), QRect(392, 12, 80, 32))
            ->setText(Blocks);
        screen.add<QTextEdit>(top, QStringLiteral("textDesc"), QRect(0, 300, 480, 60));
        return finish(top, name, switches);
    };
}

// The homework image preview: a title bar, the image with the switch buttons and a panel of
// marking and drawing tools, and an action bar of image tools and text buttons.
std::function<QWidget *(Screen &)> homework(const QString &name, const Switches &switches = {})
{
    // Same pattern as viewer() and editor(), but the top widget is made without a class name and
    // everything sits inside mainWidget.
    return [=](Screen &screen) -> QWidget * {
        QWidget *top = screen.top();
        QWidget *main = screen.add(top, QStringLiteral("mainWidget"), QRect(0, 0, 480, 360));
        QWidget *titleBar = screen.add(main, QStringLiteral("m_titleBar"), QRect(0, 0, 480, 40));
        screen.add<QPushButton>(titleBar, QStringLiteral("m_backBtn"), QRect(4, 4, 56, 32))
            ->setText(Blocks);
        screen.add<QLabel>(titleBar, QStringLiteral("titleLabel"), QRect(64, 4, 120, 32))
            ->setText(Blocks);
        screen.add<QLabel>(titleBar, QStringLiteral("envaluationLabel"), QRect(188, 4, 120, 32))
            ->setText(Blocks);
        // This title bar has no minimise button. The two buttons stand at x 400 and 440 and end at
        // 476.
        buttonRow<QPushButton>(screen, titleBar, {"m_maxBtn", "closeBtn"}, QPoint(400, 2),
                               QSize(36, 36), 40);
        // The entry for the content colour reads the point (160, 20). That point must stay
        // uncovered: the switch buttons begin at y 80 and the tool panel at x 336.
        QWidget *content
            = screen.add(main, QStringLiteral("contentWidget"), QRect(0, 40, 480, 200));
        screen.add<QPushButton>(content, QStringLiteral("m_leftSwitchBtn"), QRect(4, 80, 36, 36));
        // Ends at x 332, which is 4px before the tool panel begins.
        screen.add<QPushButton>(content, QStringLiteral("m_rightSwitchBtn"),
                                QRect(296, 80, 36, 36));
        // Four buttons of 34px at a step of 36 fill its width exactly, from 2 to 110 + 34 = 144.
        // The five rows begin at y 2, 40, 78, 116 and 154, the last ending at 188 of 200.
        QWidget *edit = screen.add(content, QStringLiteral("editWidget"), QRect(336, 0, 144, 200));
        // These are tool buttons, unlike the push buttons further down the panel. The type matters
        // twice: a stylesheet can select by it, and the loop below uses it to decide which buttons
        // become checkable.
        buttonRow<QToolButton>(screen, edit, {"rightBtn", "wrongBtn", "praiseBtn", "dissBtn"},
                               QPoint(2, 2), QSize(34, 34), 36);
        buttonRow<QToolButton>(screen, edit, {"m_dragBtn", "m_selectBtn", "eraserBtn"},
                               QPoint(2, 40), QSize(34, 34), 36);
        // Reaches the seven tool buttons of the two rows above. It must come after both rows,
        // since findChildren sees only what exists at that moment. The push buttons added next
        // would not be found in any case, because QPushButton does not derive from QToolButton, so
        // they stay uncheckable.
        for (QToolButton *button : edit->findChildren<QToolButton *>())
            button->setCheckable(true);
        buttonRow<QPushButton>(screen, edit,
                               {"insertImageBtn", "insertImageBtn1", "m_shotBtn", "m_emoticonBtn"},
                               QPoint(2, 78), QSize(34, 34), 36);
        buttonRow<QPushButton>(screen, edit,
                               {"deleteBtn", "moreBtn", "insertAudioBtn", "insertVideoBtn"},
                               QPoint(2, 116), QSize(34, 34), 36);
        screen.add<QPushButton>(edit, QStringLiteral("insertCloudFileBtn"), QRect(2, 154, 34, 34));
        // A one pixel line at y 240, between the content ending there and the action bar starting
        // at 241.
        screen.add<QLabel>(main, QStringLiteral("separateLine"), QRect(0, 240, 480, 1));
        QWidget *actionBar = screen.add(main, QStringLiteral("actionBar"), QRect(0, 241, 480, 119));
        // Nine image tools from x 4 to 324 + 36 = 360, on the bar's upper row. They stay without
        // text, as their entries compare pictures.
        buttonRow<QPushButton>(screen, actionBar,
                               {"m_adaptBtn", "m_restoreBtn", "m_zoomInBtn", "m_zoomOutBtn",
                                "m_rotateBtn", "shareBtn", "m_saveBtn", "uploadCloudDiskBtn",
                                "btnPrint"},
                               QPoint(4, 4), QSize(36, 36), 40);
        // Seven text buttons at a step of 68 reach from x 4 to 412 + 64 = 476, just inside the
        // bar. The row starts at y 48, below the image tools, which end at 40.
        buttonRow<QPushButton>(screen, actionBar,
                               {"m_editBtn", "m_finishBtn", "evaluateBtn", "lastBtn", "nextBtn",
                                "m_initBtn", "m_removeBtn"},
                               QPoint(4, 48), QSize(64, 32), 68);
        // Walks through both rows, 16 buttons in all, so the ones that should carry text have to
        // be told apart inside the loop.
        for (QPushButton *button : actionBar->findChildren<QPushButton *>()) {
            // y() is relative to the action bar, so 48 picks out the second row and leaves the
            // image tools at y 4 alone. If the origin of that row changes, this number must change
            // with it; otherwise the buttons stay without text and the entries reading their text
            // colour have nothing to read.
            if (button->y() == 48)
                button->setText(Blocks);
        }
        return finish(top, name, switches);
    };
}

// What the client does when a switch changes on a shown widget: set it and polish again.
std::function<void(QWidget *)> switchTo(const char *name, const QVariant &value)
{
    // The name is kept as a bare pointer, so it must be a literal or something else that outlives
    // the table; the value is copied.
    return [=](QWidget *widget) {
        // Has to come before the polishing, because the style matches its selectors against the
        // properties as they are at that time. Qt does not work out stylesheet rules again by
        // itself when a dynamic property changes.
        widget->setProperty(name, value);
        // Makes the style let go of what it set up for the widget under the old property value, so
        // that polish() starts afresh.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        // Asks for a repaint, as polishing by itself need not redraw a widget that is already
        // shown.
        widget->update();
    };
}

// The picture shown in the button's outermost two columns of pixels, left of its contents.
QVariant pictureAtEdge(QWidget *, const QImage &image)
{
    // The full height is kept but only columns 0 and 1, the width of the border that the meeting
    // entries check. If the picture reaches the edge, some of it lies in this strip; with a
    // transparent 2px border the strip holds none of it, and the entry expects an empty name. The
    // widget argument is unused and only there to fit the form of a reader.
    return StandIns::shownIn(image.copy(0, 0, 2, image.height()));
}

// The first list has one entry per stylesheet with its expected counts; for the viewers, 52
// default rules, 52 meeting rules, 4 + 4 for the two uncovered buttons and 3 for the extra one
// give 115. The second list holds the single checks: stylesheet, builder, state, reader and
// expected value. Two optional fields follow, and the last is a step such as switchTo(), so {}
// must fill the one before it. With such a step the expected value is the one after the switch:
// btnMaximize is built without isMaximized, yet max2_normal is expected.
const ScreenTables::Rows rows(
    {
        // Default rules of both viewers: the same 52 rules as their meeting sections, which
        // cover neither the save-to-cloud nor the edit button (four rules each); the general
        // viewer adds three rules for its original-image button, the chat viewer three for its
        // print button after the meeting section.
        {"ChatImagePreview", {ChatViewer, false, true, 115, 115, 200}},
        {"ImagePreview", {Viewer, false, true, 115, 115, 184}},
        {"ImageEditor", {Editor, false, true, 76, 76, 122}},
        {"HomeworkImagePreview", {Homework, true, true, 115, 140, 206}},
    },
    {
        // The maximise button: its own set while the window is maximised; unmaximised, it has
        // no pressed picture of its own.
        {"ChatImagePreview: a pressed maximised btnMaximize shows max2_pressed",
         {ChatViewer, chatViewer(QStringLiteral("btnMaximize"), {{"isMaximized", true}}), Pressed,
          Read::picture(), windowButton("max2_pressed.svg")}},
        {"ChatImagePreview: a pressed btnMaximize without isMaximized shows max1_hover",
         {ChatViewer, chatViewer(QStringLiteral("btnMaximize")), Pressed, Read::picture(),
          windowButton("max1_hover.svg")}},
        {"ImagePreview: a pressed btnMaximize with isMaximized false shows max1_hover",
         {Viewer, generalViewer(QStringLiteral("btnMaximize"), {{"isMaximized", false}}), Pressed,
          Read::picture(), windowButton("max1_hover.svg")}},
        {"ImagePreview: btnMaximize follows isMaximized once polished again",
         {Viewer,
          generalViewer(QStringLiteral("btnMaximize")),
          Normal,
          Read::picture(),
          windowButton("max2_normal.svg"),
          {},
          switchTo("isMaximized", true)}},
        {"ImagePreview: in the meeting client a maximised btnMaximize shows max2_normal",
         {Viewer,
          meetingViewer("ImagePreview", QStringLiteral("btnMaximize"), {{"isMaximized", true}}),
          Normal, Read::picture(), windowButton("max2_normal.svg")}},
        {"ChatImagePreview: btnMinimize's picture reaches its edge",
         {ChatViewer, chatViewer(QStringLiteral("btnMinimize")), Normal, pictureAtEdge,
          windowButton("min_normal.svg")}},
        {"ChatImagePreview: in the meeting client btnMinimize has a transparent 2px border",
         {ChatViewer, meetingViewer("ChatImagePreview", QStringLiteral("btnMinimize")), Normal,
          pictureAtEdge, QString()}},
        {"ImagePreview: in the meeting client btnMaximize has a transparent 2px border",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("btnMaximize")), Normal,
          Read::pixel(QPoint(1, 20)), QColor(Qt::white)}},

        // The fit toggle of btnRestore.
        {"ChatImagePreview: a disabled btnRestore with isFit shows adapt_disabled",
         {ChatViewer, chatViewer(QStringLiteral("btnRestore"), {{"isFit", true}}), Disabled,
          Read::picture(), tool("adapt_disabled.svg")}},
        {"ImagePreview: a disabled btnRestore with isFit false shows restore_disable",
         {Viewer, generalViewer(QStringLiteral("btnRestore"), {{"isFit", false}}), Disabled,
          Read::picture(), tool("restore_disable.svg")}},
        {"ImagePreview: a hovered btnRestore with isFit shows adapt_hover",
         {Viewer, generalViewer(QStringLiteral("btnRestore"), {{"isFit", true}}), Hover,
          Read::picture(), tool("adapt_hover.svg")}},
        {"ChatImagePreview: in the meeting client a pressed btnRestore with isFit shows "
         "adapt_pressed",
         {ChatViewer,
          meetingViewer("ChatImagePreview", QStringLiteral("btnRestore"), {{"isFit", true}}),
          Pressed, Read::picture(), tool("adapt_pressed.svg")}},

        // Save to cloud has no pressed picture, and no meeting rules.
        {"ChatImagePreview: a disabled btnSaveToCloud shows saveto_cloud_disable",
         {ChatViewer, chatViewer(QStringLiteral("btnSaveToCloud")), Disabled, Read::picture(),
          tool("saveto_cloud_disable.svg")}},
        {"ImagePreview: a pressed btnSaveToCloud shows saveto_cloud_hover",
         {Viewer, generalViewer(QStringLiteral("btnSaveToCloud")), Pressed, Read::picture(),
          tool("saveto_cloud_hover.svg")}},
        {"ImagePreview: in the meeting client a pressed btnSaveToCloud shows saveto_cloud_hover",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("btnSaveToCloud")), Pressed,
          Read::picture(), tool("saveto_cloud_hover.svg")}},

        // The zoom buttons carry their own sets in the viewers.
        {"ChatImagePreview: a pressed btnZoomout shows zoomout_pressed",
         {ChatViewer, chatViewer(QStringLiteral("btnZoomout")), Pressed, Read::picture(),
          tool("zoomout_pressed.svg")}},
        {"ImagePreview: a hovered btnZoomin shows zoomin_hover",
         {Viewer, generalViewer(QStringLiteral("btnZoomin")), Hover, Read::picture(),
          tool("zoomin_hover.svg")}},
        {"ImagePreview: in the meeting client a disabled btnZoomout shows zoomout_disable",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("btnZoomout")), Disabled,
          Read::picture(), tool("zoomout_disable.svg")}},

        // The description field: light grey in the meeting client; any other value of the
        // meeting switch is the standard client.
        {"ChatImagePreview: textDesc is #EFF1F5",
         {ChatViewer, chatViewer(QStringLiteral("textDesc")), Normal, Read::ground(),
          QColor(0xEF, 0xF1, 0xF5)}},
        {"ImagePreview: in the meeting client textDesc is #F4F4F4",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("textDesc")), Normal, Read::ground(),
          QColor(0xF4, 0xF4, 0xF4)}},
        {"ChatImagePreview: with app \"Meeting\" textDesc stays #EFF1F5",
         {ChatViewer,
          viewer("ChatImagePreview", QStringLiteral("textDesc"), {}, QStringLiteral("Meeting")),
          Normal, Read::ground(), QColor(0xEF, 0xF1, 0xF5)}},
        {"ChatImagePreview: textDesc writes at 14px",
         {ChatViewer, chatViewer(QStringLiteral("textDesc")), Normal, Read::fontPixelSize(), 14}},
        {"ImagePreview: textDesc writes #202020",
         {Viewer, generalViewer(QStringLiteral("textDesc")), Normal, Read::second(),
          QColor(0x20, 0x20, 0x20)}},

        // The bars: the chat viewer's rounded, 5px in the standard client and 3px in the
        // meeting client; the general viewer's square in both.
        {"ChatImagePreview: the title bar's top corners are rounded 5px",
         {ChatViewer, chatViewer(QStringLiteral("titleBar")), Normal,
          Read::cornerRadius(Qt::TopLeftCorner), 5}},
        {"ChatImagePreview: in the meeting client the title bar's top corners are rounded 3px",
         {ChatViewer, meetingViewer("ChatImagePreview", QStringLiteral("titleBar")), Normal,
          Read::cornerRadius(Qt::TopLeftCorner), 3}},
        {"ChatImagePreview: the foot bar's bottom corners are rounded 5px",
         {ChatViewer, chatViewer(QStringLiteral("footBar")), Normal,
          Read::cornerRadius(Qt::BottomRightCorner), 5}},
        {"ChatImagePreview: in the meeting client the foot bar's bottom corners are rounded 3px",
         {ChatViewer, meetingViewer("ChatImagePreview", QStringLiteral("footBar")), Normal,
          Read::cornerRadius(Qt::BottomLeftCorner), 3}},
        {"ImagePreview: the title bar's corners are square",
         {Viewer, generalViewer(QStringLiteral("titleBar")), Normal,
          Read::cornerRadius(Qt::TopLeftCorner), 0}},
        {"ImagePreview: in the meeting client the title bar's corners are square",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("titleBar")), Normal,
          Read::cornerRadius(Qt::TopLeftCorner), 0}},
        {"ImagePreview: in the meeting client the title bar has a #ccc bottom line",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("titleBar")), Normal,
          Read::pixel(QPoint(100, -1)), QColor(0xCC, 0xCC, 0xCC)}},
        {"ImagePreview: the title bar is white to its bottom edge",
         {Viewer, generalViewer(QStringLiteral("titleBar")), Normal, Read::pixel(QPoint(100, -1)),
          QColor(Qt::white)}},
        {"ChatImagePreview: in the meeting client the foot bar is #434555",
         {ChatViewer, meetingViewer("ChatImagePreview", QStringLiteral("footBar")), Normal,
          Read::ground(), QColor(0x43, 0x45, 0x55)}},

        // The original-image button's text, and the edit button in both clients.
        {"ImagePreview: btnViewOriginalImage writes rgb(56,64,74) at rest",
         {Viewer, generalViewer(QStringLiteral("btnViewOriginalImage")), Normal, Read::second(),
          QColor(56, 64, 74)}},
        {"ImagePreview: a hovered btnViewOriginalImage writes #009625",
         {Viewer, generalViewer(QStringLiteral("btnViewOriginalImage")), Hover, Read::second(),
          QColor(0x00, 0x96, 0x25)}},
        {"ImagePreview: in the meeting client a pressed btnViewOriginalImage writes #009625",
         {Viewer, meetingViewer("ImagePreview", QStringLiteral("btnViewOriginalImage")), Pressed,
          Read::second(), QColor(0x00, 0x96, 0x25)}},
        {"ChatImagePreview: m_pBtnEdit is #009265",
         {ChatViewer, chatViewer(QStringLiteral("m_pBtnEdit")), Normal, Read::ground(),
          QColor(0x00, 0x92, 0x65)}},
        {"ChatImagePreview: a disabled m_pBtnEdit is #A5ACBC",
         {ChatViewer, chatViewer(QStringLiteral("m_pBtnEdit")), Disabled, Read::ground(),
          QColor(0xA5, 0xAC, 0xBC)}},
        {"ChatImagePreview: in the meeting client a pressed m_pBtnEdit is #00835A",
         {ChatViewer, meetingViewer("ChatImagePreview", QStringLiteral("m_pBtnEdit")), Pressed,
          Read::ground(), QColor(0x00, 0x83, 0x5A)}},
        {"ChatImagePreview: a pressed btnPrint shows btn_print_hover",
         {ChatViewer, chatViewer(QStringLiteral("btnPrint")), Pressed, Read::picture(),
          QStringLiteral(":/images/btn_print_hover.svg")}},

        // The image editor: crosswise zoom sets, no fit toggle, the viewers' maximise rules.
        {"ImageEditor: a pressed btnZoomout shows zoomin_pressed",
         {Editor, editor(QStringLiteral("btnZoomout")), Pressed, Read::picture(),
          tool("zoomin_pressed.svg")}},
        {"ImageEditor: btnZoomin shows zoomout_normal",
         {Editor, editor(QStringLiteral("btnZoomin")), Normal, Read::picture(),
          tool("zoomout_normal.svg")}},
        {"ImageEditor: btnRestore with isFit keeps restore_normal",
         {Editor, editor(QStringLiteral("btnRestore"), {{"isFit", true}}), Normal, Read::picture(),
          tool("restore_normal.svg")}},
        {"ImageEditor: a disabled btnAdapt shows adapt_disabled",
         {Editor, editor(QStringLiteral("btnAdapt")), Disabled, Read::picture(),
          tool("adapt_disabled.svg")}},
        {"ImageEditor: a pressed m_maxBtn shows max1_hover",
         {Editor, editor(QStringLiteral("m_maxBtn")), Pressed, Read::picture(),
          windowButton("max1_hover.svg")}},
        {"ImageEditor: a pressed maximised m_maxBtn shows max2_pressed",
         {Editor, editor(QStringLiteral("m_maxBtn"), {{"isMaximized", true}}), Pressed,
          Read::picture(), windowButton("max2_pressed.svg")}},
        {"ImageEditor: a pressed btnSaveToCloud shows saveto_cloud_hover",
         {Editor, editor(QStringLiteral("btnSaveToCloud")), Pressed, Read::picture(),
          tool("saveto_cloud_hover.svg")}},

        // The selection-mode button: the lasso set while clsName holds the word lasso.
        {"ImageEditor: selectBtnLasso with clsName \"tool lasso\" shows ZiYouXuanZe_normal",
         {Editor, editor(QStringLiteral("selectBtnLasso"), {{"clsName", "tool lasso"}}), Normal,
          Read::picture(), capture("ZiYouXuanZe_normal.svg")}},
        {"ImageEditor: selectBtnLasso without clsName shows KuangXuan_normal",
         {Editor, editor(QStringLiteral("selectBtnLasso")), Normal, Read::picture(),
          capture("KuangXuan_normal.svg")}},
        {"ImageEditor: selectBtnLasso with an empty clsName shows KuangXuan_normal",
         {Editor, editor(QStringLiteral("selectBtnLasso"), {{"clsName", ""}}), Normal,
          Read::picture(), capture("KuangXuan_normal.svg")}},
        {"ImageEditor: selectBtnLasso with clsName \"lassoTool\" shows KuangXuan_normal",
         {Editor, editor(QStringLiteral("selectBtnLasso"), {{"clsName", "lassoTool"}}), Normal,
          Read::picture(), capture("KuangXuan_normal.svg")}},
        {"ImageEditor: a hovered lasso selectBtnLasso shows ZiYouXuanZe_hover",
         {Editor, editor(QStringLiteral("selectBtnLasso"), {{"clsName", "lasso"}}), Hover,
          Read::picture(), capture("ZiYouXuanZe_hover.svg")}},
        {"ImageEditor: a checked selectBtnLasso shows KuangXuan_hover",
         {Editor, editor(QStringLiteral("selectBtnLasso")), Checked, Read::picture(),
          capture("KuangXuan_hover.svg")}},
        {"ImageEditor: a pressed lasso selectBtnLasso keeps ZiYouXuanZe_normal",
         {Editor, editor(QStringLiteral("selectBtnLasso"), {{"clsName", "lasso"}}), Pressed,
          Read::picture(), capture("ZiYouXuanZe_normal.svg")}},
        {"ImageEditor: selectBtnLasso follows clsName once polished again",
         {Editor,
          editor(QStringLiteral("selectBtnLasso")),
          Normal,
          Read::picture(),
          capture("ZiYouXuanZe_normal.svg"),
          {},
          switchTo("clsName", "lasso")}},
        {"ImageEditor: selectBtnLasso keeps a 10px margin round its picture",
         {Editor, editor(QStringLiteral("selectBtnLasso")), Normal, Read::pixel(QPoint(6, 22)),
          QColor(0xE8, 0xE8, 0xE8)}},
        {"ImageEditor: a checked m_selectBtn shows select_hover",
         {Editor, editor(QStringLiteral("m_selectBtn")), Checked, Read::picture(),
          homeworkTool("select_hover.svg")}},
        {"ImageEditor: a checked hovered eraserBtn shows eraser_hover",
         {Editor, editor(QStringLiteral("eraserBtn")), Checked | Hover, Read::picture(),
          homeworkTool("eraser_hover.svg")}},
        {"ImageEditor: a pressed m_loadImageBtn shows insertImage_pressed",
         {Editor, editor(QStringLiteral("m_loadImageBtn")), Pressed, Read::picture(),
          homeworkTool("insertImage_pressed.svg")}},
        {"ImageEditor: m_finishBtn is rounded 3px",
         {Editor, editor(QStringLiteral("m_finishBtn")), Normal,
          Read::cornerRadius(Qt::TopLeftCorner), 3}},
        {"ImageEditor: m_finishBtn is #009265",
         {Editor, editor(QStringLiteral("m_finishBtn")), Normal, Read::ground(),
          QColor(0x00, 0x92, 0x65)}},
        {"ImageEditor: a disabled m_finishBtn writes #DFDFDF",
         {Editor, editor(QStringLiteral("m_finishBtn")), Disabled, Read::second(),
          QColor(0xDF, 0xDF, 0xDF)}},

        // The homework preview: its own maximise pictures, crosswise zoom sets, image tools
        // without a disabled picture, marking and drawing tools.
        {"HomeworkImagePreview: a pressed m_maxBtn shows max1_pressed",
         {Homework, homework(QStringLiteral("m_maxBtn")), Pressed, Read::picture(),
          windowButton("max1_pressed.svg")}},
        {"HomeworkImagePreview: a pressed maximised m_maxBtn shows max2_hover",
         {Homework, homework(QStringLiteral("m_maxBtn"), {{"isMaximized", true}}), Pressed,
          Read::picture(), windowButton("max2_hover.svg")}},
        {"HomeworkImagePreview: a disabled m_zoomInBtn shows zoomout_disable",
         {Homework, homework(QStringLiteral("m_zoomInBtn")), Disabled, Read::picture(),
          tool("zoomout_disable.svg")}},
        {"HomeworkImagePreview: a pressed m_zoomOutBtn shows zoomin_pressed",
         {Homework, homework(QStringLiteral("m_zoomOutBtn")), Pressed, Read::picture(),
          tool("zoomin_pressed.svg")}},
        {"HomeworkImagePreview: a disabled m_rotateBtn keeps rotate_normal",
         {Homework, homework(QStringLiteral("m_rotateBtn")), Disabled, Read::picture(),
          tool("rotate_normal.svg")}},
        {"HomeworkImagePreview: a disabled shareBtn keeps share_normal",
         {Homework, homework(QStringLiteral("shareBtn")), Disabled, Read::picture(),
          tool("share_normal.svg")}},
        {"HomeworkImagePreview: a disabled m_saveBtn keeps save_normal",
         {Homework, homework(QStringLiteral("m_saveBtn")), Disabled, Read::picture(),
          tool("save_normal.svg")}},
        {"HomeworkImagePreview: a disabled uploadCloudDiskBtn keeps saveto_cloud_normal",
         {Homework, homework(QStringLiteral("uploadCloudDiskBtn")), Disabled, Read::picture(),
          tool("saveto_cloud_normal.svg")}},
        {"HomeworkImagePreview: a pressed uploadCloudDiskBtn shows saveto_cloud_hover",
         {Homework, homework(QStringLiteral("uploadCloudDiskBtn")), Pressed, Read::picture(),
          tool("saveto_cloud_hover.svg")}},
        {"HomeworkImagePreview: a disabled m_leftSwitchBtn shows previous_disable",
         {Homework, homework(QStringLiteral("m_leftSwitchBtn")), Disabled, Read::picture(),
          tool("previous_disable.svg")}},
        {"HomeworkImagePreview: a disabled m_adaptBtn shows adapt_disabled",
         {Homework, homework(QStringLiteral("m_adaptBtn")), Disabled, Read::picture(),
          tool("adapt_disabled.svg")}},
        {"HomeworkImagePreview: a checked rightBtn shows right_hover",
         {Homework, homework(QStringLiteral("rightBtn")), Checked, Read::picture(),
          homeworkTool("right_hover.svg")}},
        {"HomeworkImagePreview: an unchecked rightBtn shows right",
         {Homework, homework(QStringLiteral("rightBtn")), Normal, Read::picture(),
          homeworkTool("right.svg")}},
        {"HomeworkImagePreview: a pressed dissBtn shows diss_hover",
         {Homework, homework(QStringLiteral("dissBtn")), Pressed, Read::picture(),
          homeworkTool("diss_hover.svg")}},
        {"HomeworkImagePreview: a checked m_dragBtn shows drag_hover",
         {Homework, homework(QStringLiteral("m_dragBtn")), Checked, Read::picture(),
          homeworkTool("drag_hover.svg")}},
        {"HomeworkImagePreview: a checked hovered m_dragBtn shows drag_hover",
         {Homework, homework(QStringLiteral("m_dragBtn")), Checked | Hover, Read::picture(),
          homeworkTool("drag_hover.svg")}},
        {"HomeworkImagePreview: a pressed insertImageBtn1 shows insertImage1_pressed",
         {Homework, homework(QStringLiteral("insertImageBtn1")), Pressed, Read::picture(),
          homeworkTool("insertImage1_pressed.svg")}},
        {"HomeworkImagePreview: a pressed insertVideoBtn shows video_hover",
         {Homework, homework(QStringLiteral("insertVideoBtn")), Pressed, Read::picture(),
          homeworkTool("video_hover.svg")}},

        // The homework preview's text buttons: green, green-outlined and red-outlined.
        {"HomeworkImagePreview: m_finishBtn is rounded 4px",
         {Homework, homework(QStringLiteral("m_finishBtn")), Normal,
          Read::cornerRadius(Qt::BottomRightCorner), 4}},
        {"HomeworkImagePreview: a hovered m_editBtn is #0C8962",
         {Homework, homework(QStringLiteral("m_editBtn")), Hover, Read::ground(),
          QColor(0x0C, 0x89, 0x62)}},
        {"HomeworkImagePreview: a disabled m_finishBtn is #A5ACBC",
         {Homework, homework(QStringLiteral("m_finishBtn")), Disabled, Read::ground(),
          QColor(0xA5, 0xAC, 0xBC)}},
        {"HomeworkImagePreview: a hovered lastBtn has a faint green tint",
         {Homework, homework(QStringLiteral("lastBtn")), Hover, Read::ground(),
          over(rgbaF(12, 137, 98, 0.03), Qt::white)}},
        {"HomeworkImagePreview: a pressed evaluateBtn writes #00835A",
         {Homework, homework(QStringLiteral("evaluateBtn")), Pressed, Read::second(),
          QColor(0x00, 0x83, 0x5A)}},
        {"HomeworkImagePreview: a disabled nextBtn writes #D8D8D8",
         {Homework, homework(QStringLiteral("nextBtn")), Disabled, Read::second(),
          QColor(0xD8, 0xD8, 0xD8)}},
        {"HomeworkImagePreview: m_initBtn writes #FF4A27 on white",
         {Homework, homework(QStringLiteral("m_initBtn")), Normal, Read::second(),
          QColor(0xFF, 0x4A, 0x27)}},
        {"HomeworkImagePreview: a hovered m_removeBtn writes #EB3D1C",
         {Homework, homework(QStringLiteral("m_removeBtn")), Hover, Read::second(),
          QColor(0xEB, 0x3D, 0x1C)}},
        {"HomeworkImagePreview: the content is #FAFAFA",
         {Homework, homework(QStringLiteral("contentWidget")), Normal, Read::pixel(QPoint(160, 20)),
          QColor(0xFA, 0xFA, 0xFA)}},
    });

} // namespace
