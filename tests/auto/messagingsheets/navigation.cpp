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

QString leftSide(const char *picture)
{
    return QStringLiteral(":/im/images/leftside/") + QLatin1String(picture);
}

QString meetingSide(const char *picture)
{
    return QStringLiteral(":/im/images/orvane/leftside/") + QLatin1String(picture);
}

// A menu of the client's class with three items, the second disabled, opened on the screen.
std::function<QWidget *(Screen &)> menu(const QVariant &setting = QVariant())
{
    return [setting](Screen &screen) -> QWidget * {
        auto *menu = screen.window<QMenu>("TavMenuEx");
        if (setting.isValid())
            menu->setProperty("setting", setting);
        menu->addAction(QStringLiteral("\u2588\u2588\u2588\u2588"));
        menu->addAction(QStringLiteral("\u2588\u2588\u2588\u2588"))->setEnabled(false);
        menu->addSeparator();
        menu->addAction(QStringLiteral("\u2588\u2588\u2588\u2588"));
        return menu;
    };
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

void highlightFirst(QWidget *widget)
{
    auto *menu = static_cast<QMenu *>(widget);
    menu->setActiveAction(menu->actions().constFirst());
}

const ScreenTables::Rows rows(
    {
        {"leftbar", {LeftBar, false, true, 41, 48}},
        {"leftbar_meeting", {MeetingLeftBar, false, true, 26, 31}},
        {"MainTitle", {MainTitle, false, false, 1, 1, 3}},
        {"TavMenuEx", {Menu, false, true, 9, 9, -1, -1, -1, fillMargins}},
        {"TavMenuExInRoom", {RoomMenu, false, true, 8, 8, -1, -1, -1, fillMargins}},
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
    });

} // namespace
