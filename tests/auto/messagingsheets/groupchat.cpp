// SPDX-License-Identifier: LGPL-2.1-or-later
// The group chat's navigation row, the group member panel, the two pickers and the two creation
// dialogs.

#include "screensheets.h"

#include "sheetfile.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

const QString GroupChat = QStringLiteral(":/im/qss/ChatList/GroupChatWidget.qss");
const QString GroupMember = QStringLiteral(":/im/qss/ChatList/GroupMemberWidget.qss");
const QString ContactsPicker = QStringLiteral(":/im/qss/ChatList/ContactsSelectWidget.qss");
const QString RecentPicker = QStringLiteral(":/im/qss/ChatList/RecentChatsSelectWidget.qss");
const QString CreateCollection = QStringLiteral(":/im/qss/ChatList/CreateCollectionWidget.qss");
const QString CreateMicrolecture = QStringLiteral(":/im/qss/ChatList/CreateMicrolectureWidget.qss");

const QString Blocks = blocks(3);

const QColor White(0xFF, 0xFF, 0xFF);
const QColor Green(0x00, 0x92, 0x65);
const QColor GreenPressed(0x00, 0x83, 0x5A);
const QColor GreenDisabled(0x98, 0xCB, 0xBB);
const QColor Dark(0x1A, 0x1A, 0x1A);
const QColor Grey(0x86, 0x86, 0x86);
const QColor FieldBorder(0xE8, 0xE8, 0xE8);
const QColor FieldHover(0xD3, 0xD3, 0xD3);
const QColor FlatGround(0xF5, 0xF5, 0xF5);
const QColor SearchGrey(0xEF, 0xF1, 0xF5);

const PictureDirectory common(":/common/images/common/");

const PictureDirectory imCommon(":/im/images/common/");

const PictureDirectory settings(":/settings/images/settings/");

using Builder = std::function<QWidget *(Screen &)>;

// The group chat: the navigation row with its two checkable tabs, the class entry (a button
// holding a text label and an icon label, both carrying MouseStatus when @p mouseStatus is
// given) and the separator. Returns the widget named @p target.
Builder groupChat(const QString &target, const QVariant &mouseStatus = QStringLiteral("Normal"))
{
    return [target, mouseStatus](Screen &screen) -> QWidget * {
        QWidget *chat = screen.top("GroupChatWidget");
        auto *navigation
            = screen.add<QWidget>(chat, QStringLiteral("navigationWidget"), QRect(0, 0, 480, 64));
        int x = 8;
        for (const char *name : {"btnChat", "btnFile"}) {
            auto *tab
                = screen.add<QPushButton>(navigation, QLatin1String(name), QRect(x, 8, 100, 48));
            tab->setCheckable(true);
            tab->setText(Blocks);
            x += 112;
        }
        auto *entry = screen.add<QPushButton>(navigation, QStringLiteral("enterClassBtn"),
                                              QRect(240, 4, 232, 56));
        auto *text
            = screen.add<QLabel>(entry, QStringLiteral("enterClassLabel"), QRect(4, 4, 160, 48));
        text->setText(Blocks);
        screen.add<QLabel>(entry, QStringLiteral("enterClassIconLabel"), QRect(180, 12, 32, 32));
        for (QLabel *label : entry->findChildren<QLabel *>()) {
            if (mouseStatus.isValid())
                label->setProperty("MouseStatus", mouseStatus);
        }
        screen.add<QFrame>(chat, QStringLiteral("line"), QRect(0, 64, 480, 8));
        return chat->findChild<QWidget *>(target);
    };
}

// What the client does when the pointer enters the class entry: both labels say "Hover" and are
// polished again, since the engine reads property selectors when it polishes.
void pointerEntersClassEntry(QWidget *widget)
{
    for (QLabel *label : widget->window()->findChildren<QLabel *>()) {
        label->setProperty("MouseStatus", QStringLiteral("Hover"));
        label->style()->unpolish(label);
        label->style()->polish(label);
        label->update();
    }
}

// The font that the checked rule of the tab gives its text. The engine sets a widget's font from
// the rule of its resting state and applies a state's font only to the painter while it draws the
// label, so the font is read as Qt's own value extractor builds it from the checked rule's
// declarations, in their order, from the text the screen was given.
QVariant checkedFont(QWidget *widget, const QImage &)
{
    QWidget *top = widget;
    while (top && top->styleSheet().isEmpty())
        top = top->parentWidget();
    const ParsedSheet sheet = parseSheet(top ? top->styleSheet() : QString());
    for (const QCss::StyleRule &rule : sheet.styleRules) {
        for (const QCss::Selector &selector : rule.selectors) {
            const QCss::BasicSelector &last = selector.basicSelectors.constLast();
            const bool checked = std::any_of(
                last.pseudos.cbegin(), last.pseudos.cend(),
                [](const QCss::Pseudo &pseudo) { return pseudo.name == QLatin1String("checked"); });
            if (!checked || !last.ids.contains(widget->objectName()))
                continue;
            QFont font;
            int adjustment = 0;
            QCss::ValueExtractor(rule.declarations).extractFont(&font, &adjustment);
            return QStringLiteral("%1px weight %2").arg(font.pixelSize()).arg(font.weight());
        }
    }
    return QString();
}

// The group member panel: the description, the add button, the search field with its clear
// button, the member list, the pop-up with its blank placeholder and the panel's menu. Returns
// the widget named @p target.
//
// The clear button is a tool button placed inside the field, the widget that the clear-button
// rules select. Qt's own clear button (QLineEdit::setClearButtonEnabled) is a tool button too, but
// it paints its icon itself and shows no image from a stylesheet.
Builder groupMember(const QString &target)
{
    return [target](Screen &screen) -> QWidget * {
        QWidget *panel = screen.top("GroupMemberWidget");
        screen.add<QLabel>(panel, QStringLiteral("labelDesc"), QRect(8, 8, 200, 24));
        screen.add<QPushButton>(panel, QStringLiteral("btnAdd"), QRect(420, 8, 32, 32));
        auto *search
            = screen.add<QLineEdit>(panel, QStringLiteral("searchEdit"), QRect(8, 48, 240, 32));
        screen.add<QToolButton>(search, QStringLiteral("clearButton"), QRect(212, 6, 20, 20));
        screen.add<QListView>(panel, QStringLiteral("memberList"), QRect(8, 96, 240, 120));
        auto *popup
            = screen.add<QWidget>(panel, QStringLiteral("popupWidget"), QRect(260, 96, 200, 240));
        screen.addClient("SearchBlankWidget", popup, QStringLiteral("searchBlank"),
                         QRect(20, 100, 160, 120));
        auto *menu = screen.add<QMenu>(panel, QStringLiteral("memberMenu"));
        for (int i = 0; i < 3; ++i)
            menu->addAction(Blocks);
        return target == menu->objectName() ? menu : panel->findChild<QWidget *>(target);
    };
}

QVariant maximumWidth(QWidget *widget, const QImage &)
{
    return widget->maximumWidth();
}

void highlightFirst(QWidget *widget)
{
    auto *menu = static_cast<QMenu *>(widget);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's style-sheet engine measures a menu item in the item rule's font (14 pixels), so the
    // item is as wide as its text; Qt 5 measures it in the menu's own, larger font, which leaves
    // ground right of the text. The menu at its widest, 130 pixels, shows the ground there.
    menu->setMinimumWidth(menu->maximumWidth());
#endif
    menu->setActiveAction(menu->actions().constFirst());
}

// The ground of the first item of a menu, right of its text.
QVariant firstItemGround(QWidget *widget, const QImage &image)
{
    auto *menu = static_cast<QMenu *>(widget);
    const QRect item = menu->actionGeometry(menu->actions().constFirst());
    return image.pixelColor(item.right() - 2, item.center().y());
}

// Gives the search field the keyboard focus, as a click into it does.
void focusSearch(QWidget *widget)
{
    widget->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus(Qt::MouseFocusReason);
    widget->update();
}

// A picker of the client's class @p clientClass. The two differ in a few object names: the
// contacts picker's are given first.
Builder picker(const char *clientClass, const QString &target)
{
    return [clientClass, target](Screen &screen) -> QWidget * {
        const bool contacts = qstrcmp(clientClass, "ContactsSelectView") == 0;
        QWidget *view = screen.top(clientClass);
        screen.add<QLineEdit>(view, QStringLiteral("searchEdit"), QRect(8, 8, 220, 32));
        screen.add<QLabel>(
            view, contacts ? QStringLiteral("allMembersLabel") : QStringLiteral("labelDesc"),
            QRect(8, 48, 80, 24));
        screen.add<QPushButton>(view, QStringLiteral("btnSelectAll"), QRect(96, 48, 80, 24));
        screen.add<QCheckBox>(view, QStringLiteral("selectAllCheckBox"), QRect(184, 48, 40, 24));
        QWidget *right
            = screen.add<QWidget>(view, QStringLiteral("rightWidget"), QRect(240, 0, 240, 360));
        screen.add<QPushButton>(right, QStringLiteral("okBtn"), QRect(20, 290, 96, 40));
        screen.add<QPushButton>(right, QStringLiteral("cancelBtn"), QRect(124, 290, 96, 40));
        QWidget *blank
            = screen.add<QWidget>(view, QStringLiteral("blankWidget"), QRect(8, 80, 220, 200));
        screen.add<QLabel>(blank,
                           contacts ? QStringLiteral("blankImageLabel")
                                    : QStringLiteral("blankWidgetImage"),
                           QRect(10, 10, 200, 120));
        return view->findChild<QWidget *>(target);
    };
}

// A creation dialog: the confirm and cancel buttons, the field-like buttons named in @p fields
// and the two check boxes. Returns the widget named @p target, with @p text.
Builder creation(const QStringList &fields, const QString &target, const QString &text = {})
{
    return [fields, target, text](Screen &screen) -> QWidget * {
        QWidget *dialog = screen.top(nullptr, QStringLiteral("createDialog"));
        int y = 8;
        for (const QString &name : fields + QStringList {"okBtn", "cancelBtn"}) {
            screen.add<QPushButton>(dialog, name, QRect(8, y, 160, 40));
            y += 48;
        }
        screen.add<QCheckBox>(dialog, QStringLiteral("checkBox"), QRect(240, 8, 40, 24));
        screen.add<QCheckBox>(dialog, QStringLiteral("agreementCheckBox"), QRect(240, 40, 40, 24));
        auto *widget = dialog->findChild<QWidget *>(target);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(text);
        return widget;
    };
}

const QStringList CollectionFields {"brifEditWidget", "collaboratorsEditWidget"};
const QStringList MicrolectureFields {"addBtn", "brifEditWidget", "collectionBtn"};

// A 1px border of a box with rounded corners over @p behind: Qt clips the box's ground to the
// middle of the border, so the border pixel covers half a pixel of ground and half of what lies
// behind the box.
QColor roundedEdge(const QColor &border, const QColor &ground, const QColor &behind)
{
    const QColor under = over(ground, behind);
    const QColor half(qRound((under.red() + behind.red()) / 2.0),
                      qRound((under.green() + behind.green()) / 2.0),
                      qRound((under.blue() + behind.blue()) / 2.0));
    return over(border, half);
}

const ScreenTables::Rows rows(
    {
        {"GroupChatWidget", {GroupChat, true, true, 9, 15, 25}},
        {"GroupMemberWidget", {GroupMember, false, true, 16, 16, 33}},
        {"ContactsSelectWidget", {ContactsPicker, false, true, 28, 28, 60}},
        {"RecentChatsSelectWidget", {RecentPicker, false, true, 29, 29, 67}},
        {"CreateCollectionWidget", {CreateCollection, false, true, 21, 21, 48}},
        {"CreateMicrolectureWidget", {CreateMicrolecture, false, true, 26, 26, 67}},
    },
    {
        // The chat and file tabs: grey at rest, dark when checked, pressed or under the mouse;
        // the pressed and hover selectors stand without the class name.
        {"GroupChatWidget: a checked btnFile away from the pointer has dark text",
         {GroupChat, groupChat(QStringLiteral("btnFile")), Checked, Read::second(), Dark}},
        {"GroupChatWidget: an unchecked btnFile has grey text",
         {GroupChat, groupChat(QStringLiteral("btnFile")), Normal, Read::second(), Grey}},
        {"GroupChatWidget: btnChat under the mouse has dark text",
         {GroupChat, groupChat(QStringLiteral("btnChat")), Hover, Read::second(), Dark}},
        {"GroupChatWidget: a pressed btnChat has dark text",
         {GroupChat, groupChat(QStringLiteral("btnChat")), Pressed, Read::second(), Dark}},
        // The font shorthand after the weight sets the size and puts the weight back to normal.
        {"GroupChatWidget: a checked tab's text is 16px at normal weight",
         {GroupChat, groupChat(QStringLiteral("btnFile")), Checked, checkedFont,
          QStringLiteral("16px weight %1").arg(QFont::Normal)}},

        // The class entry follows MouseStatus on its two labels.
        {"GroupChatWidget: MouseStatus Hover shows the icon label's hover picture",
         {GroupChat, groupChat(QStringLiteral("enterClassIconLabel"), QStringLiteral("Hover")),
          Normal, Read::picture(), settings("back_course_hover_icon.svg")}},
        {"GroupChatWidget: MouseStatus Normal shows the icon label's normal picture",
         {GroupChat, groupChat(QStringLiteral("enterClassIconLabel"), QStringLiteral("Normal")),
          Normal, Read::picture(), settings("back_course_icon.svg")}},
        {"GroupChatWidget: MouseStatus Hover turns the text label dark",
         {GroupChat, groupChat(QStringLiteral("enterClassLabel"), QStringLiteral("Hover")), Normal,
          Read::second(), Dark}},
        {"GroupChatWidget: MouseStatus Normal keeps the text label grey",
         {GroupChat, groupChat(QStringLiteral("enterClassLabel"), QStringLiteral("Normal")), Normal,
          Read::second(), Grey}},
        {"GroupChatWidget: an icon label without MouseStatus shows no picture",
         {GroupChat, groupChat(QStringLiteral("enterClassIconLabel"), QVariant()), Normal,
          Read::picture(), QString()}},
        {"GroupChatWidget: switched to Hover and polished again, the icon label changes picture",
         {GroupChat,
          groupChat(QStringLiteral("enterClassIconLabel")),
          Normal,
          Read::picture(),
          settings("back_course_hover_icon.svg"),
          {},
          pointerEntersClassEntry}},
        {"GroupChatWidget: the separator's border is light grey at 0.6",
         {GroupChat, groupChat(QStringLiteral("line")), Normal, Read::pixel(QPoint(100, 0)),
          over(rgbaF(230, 230, 230, 0.6), ScreenHost::ground())}},

        // The member panel.
        {"GroupMemberWidget: the pop-up is half-transparent black over the white panel",
         {GroupMember, groupMember(QStringLiteral("popupWidget")), Normal, Read::pixel({4, 4}),
          over(rgbaF(0, 0, 0, 0.5), White)}},
        {"GroupMemberWidget: the pop-up's blank placeholder is grey",
         {GroupMember, groupMember(QStringLiteral("searchBlank")), Normal, Read::ground(),
          SearchGrey}},
        {"GroupMemberWidget: the search field is grey at rest",
         {GroupMember, groupMember(QStringLiteral("searchEdit")), Normal, Read::ground(),
          SearchGrey}},
        {"GroupMemberWidget: the search field with focus turns white",
         {GroupMember,
          groupMember(QStringLiteral("searchEdit")),
          Normal,
          Read::ground(),
          White,
          {},
          focusSearch}},
        {"GroupMemberWidget: the search field with focus has a darker border",
         {GroupMember,
          groupMember(QStringLiteral("searchEdit")),
          Normal,
          Read::pixel({0, 16}),
          QColor(0x7F, 0x81, 0x93),
          {},
          focusSearch}},
        {"GroupMemberWidget: the clear button under the mouse shows its hover picture",
         {GroupMember, groupMember(QStringLiteral("clearButton")), Hover, Read::picture(),
          common("btn_del_hover.svg")}},
        {"GroupMemberWidget: btnAdd held down under the mouse shows its pressed picture",
         {GroupMember, groupMember(QStringLiteral("btnAdd")), Hover | Pressed, Read::picture(),
          common("add_pressed.svg")}},
        {"GroupMemberWidget: the panel's menu is at most 130px wide",
         {GroupMember, groupMember(QStringLiteral("memberMenu")), Normal, maximumWidth, 130}},
        {"GroupMemberWidget: the menu's highlighted item is grey",
         {GroupMember,
          groupMember(QStringLiteral("memberMenu")),
          Normal,
          firstItemGround,
          SearchGrey,
          {},
          highlightFirst}},

        // The pickers.
        {"ContactsSelectWidget: a disabled okBtn is pale green",
         {ContactsPicker, picker("ContactsSelectView", QStringLiteral("okBtn")), Disabled,
          Read::ground(), GreenDisabled}},
        {"RecentChatsSelectWidget: a disabled okBtn is pale green",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("okBtn")), Disabled,
          Read::ground(), GreenDisabled}},
        {"ContactsSelectWidget: okBtn has a 6px radius",
         {ContactsPicker, picker("ContactsSelectView", QStringLiteral("okBtn")), Normal,
          Read::cornerRadius(), 6}},
        {"RecentChatsSelectWidget: okBtn has a 4px radius",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("okBtn")), Normal,
          Read::cornerRadius(), 4}},
        {"RecentChatsSelectWidget: okBtn has 14px text",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("okBtn")), Normal,
          Read::fontPixelSize(), 14}},
        {"ContactsSelectWidget: cancelBtn under the mouse is tinted at alpha 7 of 255",
         {ContactsPicker, picker("ContactsSelectView", QStringLiteral("cancelBtn")), Hover,
          Read::ground(), over(QColor(0, 0, 0, 7), White)}},
        {"ContactsSelectWidget: a pressed cancelBtn is tinted at alpha 12 of 255",
         {ContactsPicker, picker("ContactsSelectView", QStringLiteral("cancelBtn")), Pressed,
          Read::ground(), over(QColor(0, 0, 0, 12), White)}},
        {"RecentChatsSelectWidget: cancelBtn under the mouse darkens its border to 0.3",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("cancelBtn")), Hover,
          Read::pixel({0, 20}), roundedEdge(rgbaF(0, 0, 0, 0.3), rgbaF(0, 0, 0, 0.03), White)}},
        {"RecentChatsSelectWidget: a pressed cancelBtn darkens its border to 0.4",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("cancelBtn")), Pressed,
          Read::pixel({0, 20}), roundedEdge(rgbaF(0, 0, 0, 0.4), rgbaF(0, 0, 0, 0.05), White)}},
        {"ContactsSelectWidget: the search field with focus has a green border",
         {ContactsPicker,
          picker("ContactsSelectView", QStringLiteral("searchEdit")),
          Normal,
          Read::pixel({0, 16}),
          Green,
          {},
          focusSearch}},
        {"ContactsSelectWidget: a checked selectAllCheckBox shows the common check_on picture",
         {ContactsPicker, picker("ContactsSelectView", QStringLiteral("selectAllCheckBox")),
          Checked, Read::picture(), common("check_on.svg")}},
        {"RecentChatsSelectWidget: an unchecked selectAllCheckBox shows the common check_off "
         "picture",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("selectAllCheckBox")),
          Normal, Read::picture(), common("check_off.svg")}},
        {"ContactsSelectWidget: blankImageLabel shows the blank picture",
         {ContactsPicker, picker("ContactsSelectView", QStringLiteral("blankImageLabel")), Normal,
          Read::picture(), common("icon_blank.svg")}},
        {"RecentChatsSelectWidget: blankWidgetImage shows the blank picture",
         {RecentPicker, picker("RecentChatsSelectWidget", QStringLiteral("blankWidgetImage")),
          Normal, Read::picture(), common("icon_blank.svg")}},

        // The creation dialogs: green confirm buttons, field-like buttons, check boxes.
        {"CreateCollectionWidget: a disabled okBtn is pale green",
         {CreateCollection, creation(CollectionFields, QStringLiteral("okBtn")), Disabled,
          Read::ground(), GreenDisabled}},
        {"CreateMicrolectureWidget: a pressed okBtn is dark green",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("okBtn")), Pressed,
          Read::ground(), GreenPressed}},
        {"CreateCollectionWidget: collaboratorsEditWidget at rest has a light border",
         {CreateCollection, creation(CollectionFields, QStringLiteral("collaboratorsEditWidget")),
          Normal, Read::pixel({0, 20}), FieldBorder}},
        {"CreateCollectionWidget: collaboratorsEditWidget under the mouse has a grey border",
         {CreateCollection, creation(CollectionFields, QStringLiteral("collaboratorsEditWidget")),
          Hover, Read::pixel({0, 20}), FieldHover}},
        {"CreateMicrolectureWidget: brifEditWidget held down under the mouse has a green border",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("brifEditWidget")),
          Hover | Pressed, Read::pixel({0, 20}), Green}},
        {"CreateMicrolectureWidget: a pressed collectionBtn has a green border",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("collectionBtn")),
          Pressed, Read::pixel({0, 20}), Green}},
        {"CreateMicrolectureWidget: addBtn at rest has green text",
         {CreateMicrolecture,
          creation(MicrolectureFields, QStringLiteral("addBtn"), QString(12, QChar(0x2588))),
          Normal, Read::second(), Green}},
        {"CreateMicrolectureWidget: a disabled addBtn is flat, without border",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("addBtn")), Disabled,
          Read::pixel({0, 20}), FlatGround}},
        {"CreateMicrolectureWidget: a disabled collectionBtn is flat",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("collectionBtn")),
          Disabled, Read::ground(), FlatGround}},
        {"CreateMicrolectureWidget: a disabled collectionBtn has light text",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("collectionBtn"), Blocks),
          Disabled, Read::second(), FieldHover}},
        // Held down while disabled, the later of the disabled and pressed rules decides.
        {"CreateMicrolectureWidget: a disabled addBtn held down takes the later pressed border",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("addBtn")),
          Disabled | Pressed, Read::pixel({0, 20}), Green}},
        {"CreateMicrolectureWidget: a disabled collectionBtn held down stays flat",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("collectionBtn")),
          Disabled | Pressed, Read::pixel({0, 20}), FlatGround}},
        {"CreateCollectionWidget: a checked agreementCheckBox shows the IM check_on picture",
         {CreateCollection, creation(CollectionFields, QStringLiteral("agreementCheckBox")),
          Checked, Read::picture(), imCommon("check_on.svg")}},
        {"CreateMicrolectureWidget: an unchecked checkBox shows the IM check_off picture",
         {CreateMicrolecture, creation(MicrolectureFields, QStringLiteral("checkBox")), Normal,
          Read::picture(), imCommon("check_off.svg")}},
    });

} // namespace
