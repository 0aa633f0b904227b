// SPDX-License-Identifier: LGPL-2.1-or-later
// The list column of the messaging screens: the recent chats, the contacts tree and the search box
// above them, each in the standard look and, where the widget carries app='meeting', the meeting
// client's look.

#include "qtversions.h"
#include "screensheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QTreeView>

namespace {

const QString ChatList = QStringLiteral(":/im/qss/ChatList/ChatListWidget.qss");
const QString ContactsList = QStringLiteral(":/im/qss/ContactsList/ListWidget.qss");
const QString Search = QStringLiteral(":/im/qss/ContactsList/SearchWidget.qss");

const QString Blocks = blocks(6);

// Behind a widget drawn on its own: whatever of it shows is what the widget leaves unpainted.
const QColor Marker(0x20, 0xA0, 0x40);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Border(0xEB, 0xEB, 0xEB);
const QColor MeetingBorder(0xF4, 0xF4, 0xF4);
const QColor ContactsGround(0xF7, 0xF7, 0xF8);

const PictureDirectory common(":/common/images/common/");

const PictureDirectory chat(":/chat/images/chat/");

// The widget painted on its own over the marker colour, without its parents: a transparent ground
// lets the marker through, which a ground painted inside the whole screen cannot tell from the
// white of the list widget beneath it.
QImage alone(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Marker);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A pixel of the widget painted on its own; negative coordinates count from the right or bottom.
Reading alonePixel(QPoint point)
{
    return [point](QWidget *widget, const QImage &) {
        const QImage image = alone(widget);
        const int x = point.x() < 0 ? image.width() + point.x() : point.x();
        const int y = point.y() < 0 ? image.height() + point.y() : point.y();
        return QVariant(image.pixelColor(x, y));
    };
}

Reading aloneCentre()
{
    return [](QWidget *widget, const QImage &) {
        const QImage image = alone(widget);
        return QVariant(image.pixelColor(image.rect().center()));
    };
}

// A side edge of the widget painted on its own, half-way down.
Reading aloneLeftEdge()
{
    return [](QWidget *widget, const QImage &) {
        const QImage image = alone(widget);
        return QVariant(image.pixelColor(0, image.height() / 2));
    };
}

Reading aloneRightEdge()
{
    return [](QWidget *widget, const QImage &) {
        const QImage image = alone(widget);
        return QVariant(image.pixelColor(image.width() - 1, image.height() / 2));
    };
}

// The widget's own ground half-way down, right of the children.
QVariant halfWayDown(QWidget *widget, const QImage &image)
{
    return image.pixelColor(widget->width() - 3, widget->height() / 2);
}

void setApp(QWidget *widget, const char *app)
{
    if (app)
        widget->setProperty("app", QString::fromLatin1(app));
}

// The placeholder shown when a list is empty: an image label over a description label.
void addPlaceholder(Screen &screen, QWidget *list, const QRect &geometry)
{
    QWidget *blank = screen.add(list, QStringLiteral("blankWidget"), geometry);
    screen.add<QLabel>(blank, QStringLiteral("blankWidgetImage"), QRect(10, 10, 200, 80));
    screen.add<QLabel>(blank, QStringLiteral("blankWidgetDesc"), QRect(10, 95, 200, 40))
        ->setText(Blocks);
}

// The pop-up shown when a search finds nothing. The client's plain widgets that the files give a
// ground or a border ask for a style-sheet ground, as the client's own classes do.
void addPopup(Screen &screen, QWidget *list, const QRect &geometry)
{
    QWidget *popup = screen.add(list, QStringLiteral("popupWidget"), geometry);
    popup->setAttribute(Qt::WA_StyledBackground);
    screen.addClient("SearchBlankWidget", popup, QStringLiteral("searchBlank"),
                     QRect(10, 10, geometry.width() - 20, 120));
}

QWidget *picked(QWidget *top, const QString &pick)
{
    if (pick == QLatin1String("list"))
        return top->findChild<QListView *>(QString(), Qt::FindDirectChildrenOnly);
    if (pick == QLatin1String("inner"))
        return top->findChild<QWidget *>(QStringLiteral("searchTree"))->findChild<QListView *>();
    if (pick == QLatin1String("top"))
        return top;
    return top->findChild<QWidget *>(pick);
}

// The recent chats as the client builds them: the title row, the list, the empty-list
// placeholder, the search results, the pop-up and the loading area. Returns the widget @p pick
// names: an object name, "list" for the chat list or "top" for the list widget itself.
std::function<QWidget *(Screen &)> chatList(const char *app, const char *pick)
{
    return [app, pick](Screen &screen) -> QWidget * {
        QWidget *top = screen.top("ChatListWidget");
        setApp(top, app);
        screen.add<QPushButton>(top, QStringLiteral("chatBtn"), QRect(10, 10, 120, 40))
            ->setText(Blocks);
        screen.add<QPushButton>(top, QStringLiteral("contactsBtn"), QRect(330, 10, 40, 40));
        screen.add<QPushButton>(top, QStringLiteral("addBtn"), QRect(380, 10, 40, 40));
        screen.add<QListView>(top, QString(), QRect(10, 60, 220, 140));
        addPlaceholder(screen, top, QRect(250, 60, 220, 140));
        screen.add<QTreeView>(top, QStringLiteral("searchTree"), QRect(10, 210, 220, 140));
        addPopup(screen, top, QRect(250, 210, 110, 140));
        QWidget *loading
            = screen.add(top, QStringLiteral("widgetLoading"), QRect(370, 210, 100, 140));
        loading->setAttribute(Qt::WA_StyledBackground);
        screen.add<QLabel>(loading, QStringLiteral("labelLoadingDesc"), QRect(5, 10, 90, 40))
            ->setText(Blocks);
        return picked(top, QLatin1String(pick));
    };
}

// The contacts tree as the client builds it, the search results with an item view inside them
// ("inner"), the placeholder and the pop-up; the right-hand 10 pixels show the widget's own ground.
std::function<QWidget *(Screen &)> contactsList(const char *app, const char *pick)
{
    return [app, pick](Screen &screen) -> QWidget * {
        QWidget *top = screen.top("ContactsListWidget");
        setApp(top, app);
        screen.add<QTreeView>(top, QStringLiteral("contactsTree"), QRect(10, 10, 220, 160));
        addPlaceholder(screen, top, QRect(240, 10, 220, 160));
        auto *results
            = screen.add<QTreeView>(top, QStringLiteral("searchTree"), QRect(10, 180, 220, 170));
        screen.add<QListView>(results, QString(), QRect(20, 100, 180, 60));
        addPopup(screen, top, QRect(240, 180, 220, 170));
        return picked(top, QLatin1String(pick));
    };
}

// The search box: a line edit with its clear button, holding a long run of blocks.
QLineEdit *searchBox(Screen &screen)
{
    QWidget *top = screen.top("SearchWidget");
    auto *edit = screen.add<QLineEdit>(top, QString(), QRect(20, 20, 240, 36));
    edit->setClearButtonEnabled(true);
    edit->setText(Blocks + Blocks);
    return edit;
}

QWidget *searchEdit(Screen &screen)
{
    return searchBox(screen);
}

QWidget *clearButton(Screen &screen)
{
    return searchBox(screen)->findChild<QToolButton *>();
}

// Shown alone in its window, the line edit takes the focus: the client's screen has it elsewhere.
void leaveFocus(QWidget *widget)
{
    widget->clearFocus();
}

void takeFocus(QWidget *widget)
{
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

// The picture the style-sheet engine gives the line edit's clear button in its present state.
// Qt 5 paints that button's icon itself, past the style, so the image rules never reach the
// screen: this asks the engine to draw the button as a tool button of the same state instead.
QVariant clearButtonPicture(QWidget *widget, const QImage &)
{
    auto *button = static_cast<QToolButton *>(widget);
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), QSize(40, 40));
    option.subControls = QStyle::SC_ToolButton;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Marker);
    QPainter painter(&image);
    button->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, button);
    painter.end();
    return StandIns::shownIn(image);
}

const ScreenTables::Rows rows(
    {
        {"ChatListWidget", {ChatList, false, true, 20, 20, 53}},
        {"ListWidget", {ContactsList, false, true, 17, 17, 41}},
        {"SearchWidget", {Search, false, false, 6, 6, 12}},
    },
    {
        // The chat list: see-through and square-sided by default; white, bordered left and right
        // and still rounded with app='meeting'; any other value of app is the default.
        {"ChatListWidget: without app the chat list lets its ground through",
         {ChatList, chatList(nullptr, "list"), Normal, aloneCentre(), Marker}},
        {"ChatListWidget: without app the chat list has no side border",
         {ChatList, chatList(nullptr, "list"), Normal, aloneLeftEdge(), Marker}},
        {"ChatListWidget: app 'Meeting' with a capital keeps the default list",
         {ChatList, chatList("Meeting", "list"), Normal, aloneCentre(), Marker}},
        {"ChatListWidget: app 'meeting ' with a trailing blank keeps the default list",
         {ChatList, chatList("meeting ", "list"), Normal, aloneCentre(), Marker}},
        {"ChatListWidget: app meeting turns the chat list white",
         {ChatList, chatList("meeting", "list"), Normal, aloneCentre(), White}},
        {"ChatListWidget: app meeting borders the chat list on the left",
         {ChatList, chatList("meeting", "list"), Normal, aloneLeftEdge(), MeetingBorder}},
        {"ChatListWidget: app meeting borders the chat list on the right",
         {ChatList, chatList("meeting", "list"), Normal, aloneRightEdge(), MeetingBorder}},
        {"ChatListWidget: app meeting keeps the chat list's 16px corners",
         {ChatList, chatList("meeting", "list"), Normal, alonePixel(QPoint(3, 3)), Marker}},

        // The empty-list placeholder.
        {"ChatListWidget: the placeholder shows the blank icon",
         {ChatList, chatList(nullptr, "blankWidgetImage"), Normal, Read::picture(),
          common("icon_blank.svg")}},
        {"ChatListWidget: the placeholder's picture lies on a transparent ground",
         {ChatList, chatList(nullptr, "blankWidgetImage"), Normal, alonePixel(QPoint(1, 1)),
          Marker}},
        {"ChatListWidget: app meeting shows the chat picture in the placeholder",
         {ChatList, chatList("meeting", "blankWidgetImage"), Normal, Read::picture(),
          chat("chat_bg.svg")}},
        {"ChatListWidget: app meeting lays the placeholder's picture on white",
         {ChatList, chatList("meeting", "blankWidgetImage"), Normal, alonePixel(QPoint(1, 1)),
          White}},
        {"ChatListWidget: the placeholder's description is #999999",
         {ChatList, chatList(nullptr, "blankWidgetDesc"), Normal, Read::second(),
          QColor(0x99, 0x99, 0x99)}},
        {"ChatListWidget: app meeting writes the placeholder's description in #666666",
         {ChatList, chatList("meeting", "blankWidgetDesc"), Normal, Read::second(),
          QColor(0x66, 0x66, 0x66)}},
        {"ChatListWidget: the placeholder's description is 12px",
         {ChatList, chatList(nullptr, "blankWidgetDesc"), Normal, Read::fontPixelSize(), 12}},
        {"ChatListWidget: app meeting keeps the placeholder's description at 12px",
         {ChatList, chatList("meeting", "blankWidgetDesc"), Normal, Read::fontPixelSize(), 12}},

        // The title row and the loading area, which the meeting look leaves alone.
        {"ChatListWidget: app meeting keeps the 20px title",
         {ChatList, chatList("meeting", "chatBtn"), Normal, Read::fontPixelSize(), 20}},
        // Qt 5 keeps a numeric CSS weight on its own scale, an eighth of it; Qt 6 takes it as is.
        {"ChatListWidget: the title is weight 600",
         {ChatList, chatList(nullptr, "chatBtn"), Normal, Read::fontWeight(),
          fontWeightOfCss(600)}},
        {"ChatListWidget: the title is #1A1A1A on the list's white",
         {ChatList, chatList(nullptr, "chatBtn"), Normal, Read::second(),
          QColor(0x1A, 0x1A, 0x1A)}},
        {"ChatListWidget: the contacts button shows its icon",
         {ChatList, chatList("meeting", "contactsBtn"), Normal, Read::picture(),
          chat("contacts_icon.svg")}},
        {"ChatListWidget: the add button shows its icon",
         {ChatList, chatList(nullptr, "addBtn"), Normal, Read::picture(), chat("add_icon.svg")}},
        {"ChatListWidget: the loading description is 14px",
         {ChatList, chatList("meeting", "labelLoadingDesc"), Normal, Read::fontPixelSize(), 14}},
        {"ChatListWidget: the loading description is #666666",
         {ChatList, chatList(nullptr, "labelLoadingDesc"), Normal, Read::second(),
          QColor(0x66, 0x66, 0x66)}},
        {"ChatListWidget: the loading area is bordered #EBEBEB on the right",
         {ChatList, chatList("meeting", "widgetLoading"), Normal, aloneRightEdge(), Border}},

        // The search results and the pop-up.
        {"ChatListWidget: the search results are white",
         {ChatList, chatList(nullptr, "searchTree"), Normal, aloneCentre(), White}},
        {"ChatListWidget: the search results are bordered #EBEBEB on the right",
         {ChatList, chatList(nullptr, "searchTree"), Normal, aloneRightEdge(), Border}},
        {"ChatListWidget: without app the search results have no left border",
         {ChatList, chatList(nullptr, "searchTree"), Normal, aloneLeftEdge(), White}},
        {"ChatListWidget: app meeting borders the search results on the left",
         {ChatList, chatList("meeting", "searchTree"), Normal, aloneLeftEdge(), MeetingBorder}},
        {"ChatListWidget: without app the nothing-found pop-up has no border",
         {ChatList, chatList(nullptr, "searchBlank"), Normal, aloneRightEdge(), White}},
        {"ChatListWidget: app meeting borders the nothing-found pop-up on the right",
         {ChatList, chatList("meeting", "searchBlank"), Normal, aloneRightEdge(), MeetingBorder}},

        // The contacts list: its own ground fades from white to #F7F7F8 over the top third.
        {"ListWidget: the list widget is white at the top",
         {ContactsList, contactsList(nullptr, "top"), Normal, Read::pixel(QPoint(-3, 0)), White}},
        {"ListWidget: the list widget is #F7F7F8 half-way down",
         {ContactsList, contactsList(nullptr, "top"), Normal, halfWayDown, ContactsGround}},
        {"ListWidget: without app the contacts tree lets its ground through",
         {ContactsList, contactsList(nullptr, "contactsTree"), Normal, aloneCentre(), Marker}},
        {"ListWidget: without app the contacts tree is bordered #EBEBEB on the right",
         {ContactsList, contactsList(nullptr, "contactsTree"), Normal, aloneRightEdge(), Border}},
        {"ListWidget: app 'meeting ' with a trailing blank keeps the default tree",
         {ContactsList, contactsList("meeting ", "contactsTree"), Normal, aloneCentre(), Marker}},
        {"ListWidget: app meeting turns the contacts tree white",
         {ContactsList, contactsList("meeting", "contactsTree"), Normal, aloneCentre(), White}},
        {"ListWidget: app meeting borders the contacts tree on the left",
         {ContactsList, contactsList("meeting", "contactsTree"), Normal, aloneLeftEdge(),
          MeetingBorder}},
        {"ListWidget: app meeting borders the contacts tree #F4F4F4 on the right",
         {ContactsList, contactsList("meeting", "contactsTree"), Normal, aloneRightEdge(),
          MeetingBorder}},
        {"ListWidget: the search results are #F7F7F8",
         {ContactsList, contactsList(nullptr, "searchTree"), Normal, aloneCentre(),
          ContactsGround}},
        {"ListWidget: the item view inside the search results is transparent",
         {ContactsList, contactsList(nullptr, "inner"), Normal, aloneCentre(), Marker}},
        {"ListWidget: app meeting makes the item view inside the search results white",
         {ContactsList, contactsList("meeting", "inner"), Normal, aloneCentre(), White}},
        {"ListWidget: the placeholder shows the blank icon",
         {ContactsList, contactsList(nullptr, "blankWidgetImage"), Normal, Read::picture(),
          common("icon_blank.svg")}},
        {"ListWidget: app meeting shows the chat picture in the placeholder",
         {ContactsList, contactsList("meeting", "blankWidgetImage"), Normal, Read::picture(),
          chat("chat_bg.svg")}},
        {"ListWidget: app meeting writes the placeholder's description in #666666",
         {ContactsList, contactsList("meeting", "blankWidgetDesc"), Normal, Read::second(),
          QColor(0x66, 0x66, 0x66)}},
        {"ListWidget: the nothing-found pop-up is #F7F7F8",
         {ContactsList, contactsList(nullptr, "searchBlank"), Normal, aloneCentre(),
          ContactsGround}},
        {"ListWidget: the nothing-found pop-up is bordered #EBEBEB on the right",
         {ContactsList, contactsList(nullptr, "searchBlank"), Normal, aloneRightEdge(), Border}},
        {"ListWidget: app meeting makes the nothing-found pop-up white",
         {ContactsList, contactsList("meeting", "searchBlank"), Normal, aloneCentre(), White}},

        // The search box: a white pill whose border darkens with focus.
        {"SearchWidget: the box's border is #E6E6E6",
         {Search,
          searchEdit,
          Normal,
          Read::pixel(QPoint(120, 0)),
          QColor(0xE6, 0xE6, 0xE6),
          {},
          leaveFocus}},
        {"SearchWidget: the box's border turns #1A1A1A with focus",
         {Search,
          searchEdit,
          Normal,
          Read::pixel(QPoint(120, 0)),
          QColor(0x1A, 0x1A, 0x1A),
          {},
          takeFocus}},
        {"SearchWidget: the box is a pill over the screen's ground",
         {Search, searchEdit, Normal, Read::pixel(QPoint(0, 0)), ScreenHost::ground()}},
        {"SearchWidget: the box is white",
         {Search, searchEdit, Normal, Read::pixel(QPoint(120, 3)), White}},
        {"SearchWidget: the box's text is #1A1A1A",
         {Search, searchEdit, Normal, Read::second(), QColor(0x1A, 0x1A, 0x1A)}},
        {"SearchWidget: the box's text is 12px",
         {Search, searchEdit, Normal, Read::fontPixelSize(), 12}},
        {"SearchWidget: the clear button shows its normal picture",
         {Search, clearButton, Normal, clearButtonPicture, common("btn_del_normal.svg")}},
        {"SearchWidget: the clear button shows its hover picture under the mouse",
         {Search, clearButton, Hover, clearButtonPicture, common("btn_del_hover.svg")}},
        {"SearchWidget: the clear button shows its pressed picture while held down",
         {Search, clearButton, Pressed, clearButtonPicture, common("btn_del_pressed.svg")}},
    });

} // namespace
