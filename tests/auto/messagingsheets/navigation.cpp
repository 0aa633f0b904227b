// SPDX-License-Identifier: LGPL-2.1-or-later
// The navigation bars, the main title and the menu templates.

#include "screensheets.h"

#include "sheetfile.h"

#include <QMenu>
#include <QPushButton>

namespace {

const QString LeftBar = QStringLiteral(":/im/qss/leftbar.qss");
const QString MeetingLeftBar = QStringLiteral(":/im/qss/leftbar_meeting.qss");
const QString MainTitle = QStringLiteral(":/im/qss/MainTitle.qss");
const QString Menu = QStringLiteral(":/im/qss/utils/TavMenuEx.qss");
const QString RoomMenu = QStringLiteral(":/im/qss/utils/TavMenuExInRoom.qss");

// The client fills the menu frame's margins: top, right, bottom, left.
QString fillMargins(const QString &text)
{
    return text.arg(2).arg(4).arg(6).arg(8);
}

// A navigation bar holding one button; the checkable ones are checkable in the client.
std::function<QWidget *(Screen &)> navigationButton(const QString &name)
{
    return [name](Screen &screen) -> QWidget * {
        QWidget *bar = screen.top(nullptr, QStringLiteral("leftBar"));
        auto *button = screen.add<QPushButton>(bar, name, QRect(8, 8, 40, 40));
        button->setCheckable(true);
        return button;
    };
}

const PictureDirectory leftSide(":/im/images/leftside/");

const PictureDirectory common(":/common/images/common/");

const PictureDirectory meetingSide(":/im/images/orvane/leftside/");

// A menu of the client's class with three items, the second disabled, a separator and an item
// that opens a sub-menu, opened on the screen; @p setting and @p haschild are its switches.
std::function<QWidget *(Screen &)> menu(const QVariant &setting = QVariant(),
                                        const QVariant &haschild = QVariant())
{
    return [setting, haschild](Screen &screen) -> QWidget * {
        auto *menu = screen.window<QMenu>("TavMenuEx");
        if (setting.isValid())
            menu->setProperty("setting", setting);
        if (haschild.isValid())
            menu->setProperty("haschild", haschild);
        menu->addAction(QStringLiteral("\u2588\u2588\u2588\u2588"));
        menu->addAction(QStringLiteral("\u2588\u2588\u2588\u2588"))->setEnabled(false);
        menu->addSeparator();
        menu->addAction(QStringLiteral("\u2588\u2588\u2588\u2588"));
        auto *more = new QMenu(QStringLiteral("\u2588\u2588"), menu);
        more->addAction(QStringLiteral("\u2588\u2588"));
        menu->addMenu(more);
        return menu;
    };
}

QAction *menuAction(QWidget *widget, int index)
{
    return static_cast<QMenu *>(widget)->actions().at(index);
}

QRect actionRect(QWidget *widget, int index)
{
    return static_cast<QMenu *>(widget)->actionGeometry(menuAction(widget, index));
}

// The margins, top, right, bottom and left, that Qt reads from the menu's rule in the text the
// menu was given.
QVariant menuMargins(QWidget *widget, const QImage &)
{
    const ParsedSheet sheet = parseSheet(widget->styleSheet());
    for (const QCss::StyleRule &rule : sheet.styleRules) {
        if (rule.selectors.size() != 1 || rule.selectors.constFirst().basicSelectors.size() != 1)
            continue;
        const QCss::BasicSelector &basic = rule.selectors.constFirst().basicSelectors.constFirst();
        if (basic.elementName != QLatin1String("TavMenuEx") || !basic.pseudos.isEmpty()
            || !basic.attributeSelectors.isEmpty())
            continue;
        int margins[4] = {-1, -1, -1, -1};
        int paddings[4];
        QCss::ValueExtractor(rule.declarations).extractBox(margins, paddings);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(margins[QCss::TopEdge])
            .arg(margins[QCss::RightEdge])
            .arg(margins[QCss::BottomEdge])
            .arg(margins[QCss::LeftEdge]);
    }
    return QString();
}

// Where the first item starts: the frame's margin pushes it in.
QVariant firstItemLeft(QWidget *widget, const QImage &)
{
    auto *menu = static_cast<QMenu *>(widget);
    return menu->actionGeometry(menu->actions().constFirst()).left();
}

// The ground of the first item, left of its text: past the item's 8px margin, before its 14px
// padding ends.
QVariant firstItemGround(QWidget *widget, const QImage &image)
{
    auto *menu = static_cast<QMenu *>(widget);
    const QRect item = menu->actionGeometry(menu->actions().constFirst());
    return image.pixelColor(item.left() + 10, item.center().y());
}

// The ground of the first item at its left edge, where the main-window menu's 8px item margin
// would still show the frame.
QVariant firstItemEdge(QWidget *widget, const QImage &image)
{
    const QRect item = actionRect(widget, 0);
    return image.pixelColor(item.left(), item.center().y());
}

// Just inside the corner of the first item's pill (its 8px margin in from the item's corner).
QVariant firstPillCorner(QWidget *widget, const QImage &image)
{
    const QRect item = actionRect(widget, 0);
    return image.pixelColor(item.left() + 9, item.top() + 9);
}

// The text colour of the disabled second item: the most frequent colour after its ground.
QVariant disabledItemInk(QWidget *widget, const QImage &image)
{
    const QImage item = image.copy(actionRect(widget, 1));
    return dominantColour(item, dominantColour(item));
}

// How far the separator line stays in from the left and the right of its item.
QVariant separatorInsets(QWidget *widget, const QImage &image)
{
    const QRect item = actionRect(widget, 2);
    const QColor ground = image.pixelColor(item.topLeft());
    int first = -1;
    int last = -1;
    for (int x = item.left(); x <= item.right(); ++x) {
        for (int y = item.top(); y <= item.bottom(); ++y) {
            if (!near(image.pixelColor(x, y), ground)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    if (first < 0)
        return QStringLiteral("no line");
    return QStringLiteral("%1 %2").arg(first - item.left()).arg(item.right() - last);
}

// The picture of the sub-menu arrow, in the last item.
QVariant arrowPicture(QWidget *widget, const QImage &image)
{
    return StandIns::shownIn(image.copy(actionRect(widget, 4)));
}

// How much wider and how much lower the items are with haschild true than without: the menu is
// polished again with the switch off, as the client must do to change it.
QVariant haschildChange(QWidget *widget, const QImage &)
{
    const QSize with = actionRect(widget, 0).size();
    widget->setProperty("haschild", false);
    widget->setStyleSheet(widget->styleSheet());
    const QSize without = actionRect(widget, 0).size();
    return QSize(with.width() - without.width(), without.height() - with.height());
}

void highlightLast(QWidget *widget)
{
    auto *menu = static_cast<QMenu *>(widget);
    menu->setActiveAction(menu->actions().constLast());
}

// The bar itself, for its ground.
QWidget *bar(Screen &screen)
{
    return screen.top(nullptr, QStringLiteral("leftBar"));
}

void highlightFirst(QWidget *widget)
{
    auto *menu = static_cast<QMenu *>(widget);
    menu->setActiveAction(menu->actions().constFirst());
}

const ScreenTables::Rows rows(
    {
        {"leftbar", {LeftBar, false, true, 41, 48, 68}},
        {"leftbar_meeting", {MeetingLeftBar, false, true, 26, 31, 43}},
        {"MainTitle", {MainTitle, false, false, 1, 1, 3}},
        {"TavMenuEx", {Menu, false, true, 9, 9, 24, -1, -1, fillMargins}},
        {"TavMenuExInRoom", {RoomMenu, false, true, 8, 8, 19, -1, -1, fillMargins}},
    },
    {
        {"leftbar: a checked chatButton shows its pressed picture",
         {LeftBar, navigationButton(QStringLiteral("chatButton")), Checked, Read::picture(),
          leftSide("chat-pressed.svg")}},
        {"leftbar: a checked settingButton keeps its normal picture",
         {LeftBar, navigationButton(QStringLiteral("settingButton")), Checked, Read::picture(),
          leftSide("set-normal.svg")}},
        {"leftbar: a pressed backlogButton shows its hover picture",
         {LeftBar, navigationButton(QStringLiteral("backlogButton")), Pressed, Read::picture(),
          leftSide("backlog-hover.svg")}},
        {"leftbar: a pressed boardButton shows the board editor's hover picture",
         {LeftBar, navigationButton(QStringLiteral("boardButton")), Pressed, Read::picture(),
          leftSide("boardeditor-hover.svg")}},
        {"leftbar: a pressed boardEditorButton shows its pressed picture",
         {LeftBar, navigationButton(QStringLiteral("boardEditorButton")), Pressed, Read::picture(),
          leftSide("boardeditor-pressed.svg")}},
        {"leftbar: the bar is grey at the top",
         {LeftBar, bar, Normal, Read::pixel(QPoint(0, 0)), QColor(77, 77, 77)}},
        {"leftbar: the bar is black at the bottom",
         {LeftBar, bar, Normal, Read::pixel(QPoint(0, -1)), QColor(0, 0, 0)}},
        {"leftbar: a checked chatButton under the mouse keeps its pressed picture",
         {LeftBar, navigationButton(QStringLiteral("chatButton")), Checked | Hover, Read::picture(),
          leftSide("chat-pressed.svg")}},
        {"leftbar: a settingButton under the mouse shows its hover picture",
         {LeftBar, navigationButton(QStringLiteral("settingButton")), Hover, Read::picture(),
          leftSide("set-hover.svg")}},
        {"leftbar_meeting: a checked courseButton shows the schedule picture",
         {MeetingLeftBar, navigationButton(QStringLiteral("courseButton")), Checked,
          Read::picture(), meetingSide("meeting_schedule_s.svg")}},
        {"leftbar_meeting: a pressed noticeCenterButton shows its pressed picture",
         {MeetingLeftBar, navigationButton(QStringLiteral("noticeCenterButton")), Pressed,
          Read::picture(), meetingSide("tab_message_pressed.svg")}},
        {"leftbar_meeting: the bar is flat #FCFBFC",
         {MeetingLeftBar,
          [](Screen &screen) -> QWidget * {
              return screen.top(nullptr, QStringLiteral("leftBar"));
          },
          Normal, Read::ground(), QColor(0xFC, 0xFB, 0xFC)}},
        {"MainTitle: the top right corner stays square",
         {MainTitle,
          [](Screen &screen) -> QWidget * {
              return screen.top(nullptr, QStringLiteral("mainTitle"));
          },
          Normal, Read::pixel(QPoint(-1, 0)), QColor(67, 69, 85)}},
        {"MainTitle: the top left corner is rounded",
         {MainTitle,
          [](Screen &screen) -> QWidget * {
              return screen.top(nullptr, QStringLiteral("mainTitle"));
          },
          Normal, Read::pixel(QPoint(0, 0)), ScreenHost::ground()}},
        {"TavMenuEx: filled, Qt reads the margins in the shorthand's order",
         {Menu, menu(), Normal, menuMargins, QStringLiteral("2 4 6 8"), fillMargins}},
        {"TavMenuExInRoom: filled, Qt reads the margins in the shorthand's order",
         {RoomMenu, menu(), Normal, menuMargins, QStringLiteral("2 4 6 8"), fillMargins}},
        {"TavMenuEx: filled, the items start past the frame's left margin",
         {Menu, menu(), Normal, firstItemLeft, 8, fillMargins}},
        {"TavMenuEx: a highlighted item is a #F0F0F0 pill",
         {Menu, menu(), Normal, firstItemGround, QColor(0xF0, 0xF0, 0xF0), fillMargins,
          highlightFirst}},
        {"TavMenuEx: an item is drawn on the frame's white when not highlighted",
         {Menu, menu(), Normal, firstItemGround, QColor(Qt::white), fillMargins}},
        {"TavMenuEx: a highlighted item's pill has rounded corners",
         {Menu, menu(), Normal, firstPillCorner, QColor(Qt::white), fillMargins, highlightFirst}},
        {"TavMenuEx: a disabled item's text is #d3d3d3",
         {Menu, menu(), Normal, disabledItemInk, QColor(0xD3, 0xD3, 0xD3), fillMargins}},
        {"TavMenuEx: separators stay 8px in from both sides",
         {Menu, menu(), Normal, separatorInsets, QStringLiteral("8 8"), fillMargins}},
        {"TavMenuEx: with setting, separators stay 18px in on the left and 16px on the right",
         {Menu, menu(true), Normal, separatorInsets, QStringLiteral("18 16"), fillMargins}},
        {"TavMenuEx: with haschild, items are 6px wider and 4px lower",
         {Menu, menu(QVariant(), true), Normal, haschildChange, QSize(6, 4), fillMargins}},
        {"TavMenuEx: a sub-menu item shows the normal arrow",
         {Menu, menu(), Normal, arrowPicture, common("submenu_normal.svg"), fillMargins}},
        {"TavMenuEx: a highlighted sub-menu item shows the hover arrow",
         {Menu, menu(), Normal, arrowPicture, common("submenu_hover.svg"), fillMargins,
          highlightLast}},
        {"TavMenuExInRoom: a highlighted item is #5A5A5A to its very edge",
         {RoomMenu, menu(), Normal, firstItemEdge, QColor(0x5A, 0x5A, 0x5A), fillMargins,
          highlightFirst}},
        {"TavMenuExInRoom: a disabled item's text is #818181",
         {RoomMenu, menu(), Normal, disabledItemInk, QColor(0x81, 0x81, 0x81), fillMargins}},
        {"TavMenuExInRoom: separators stay 14px in on the left and 2px on the right",
         {RoomMenu, menu(), Normal, separatorInsets, QStringLiteral("14 2"), fillMargins}},
        {"TavMenuExInRoom: with setting, separators keep the plain in-room margins",
         {RoomMenu, menu(true), Normal, separatorInsets, QStringLiteral("14 2"), fillMargins}},
        {"TavMenuExInRoom: with haschild, items are 6px wider and 4px lower",
         {RoomMenu, menu(QVariant(), true), Normal, haschildChange, QSize(6, 4), fillMargins}},
        {"TavMenuExInRoom: a highlighted sub-menu item shows the hover arrow",
         {RoomMenu, menu(), Normal, arrowPicture, common("submenu_hover.svg"), fillMargins,
          highlightLast}},
    });

} // namespace
