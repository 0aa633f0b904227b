// SPDX-License-Identifier: LGPL-2.1-or-later
// The profile cards: a person's card and the user's own card in the standard and the meeting
// client, the school and assistant cards, and the personal profile page.

#include "screensheets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The constants from here to userInfo have to stay above rows: within one source file, objects at
// namespace scope are initialised in the order they are defined, and rows copies these values
// while it is being built. A path moved below it would be read before it exists. Each path is used
// twice over, once in the row that describes the sheet and again in every row that takes a reading
// under it.
const QString PersonCard = QStringLiteral(":/im/qss/userinfo/PersonInfoWidget.qss");
const QString SchoolCard = QStringLiteral(":/im/qss/userinfo/SchoolPersonInfoWidget.qss");
const QString AssistantCard = QStringLiteral(":/im/qss/userinfo/AssistantInfoWidget.qss");
const QString OwnCard = QStringLiteral(":/im/qss/userinfo/UserInfoWidget.qss");
// The meeting client has sheets of its own, so a result on the standard card proves nothing here.
// A disabled userTipsEdit, for example, is expected to lose its outline under OwnCard and to keep
// it under this sheet.
const QString MeetingOwnCard = QStringLiteral(":/im/qss/userinfo/MeetingUserInfoWidget.qss");
const QString MeetingPersonCard = QStringLiteral(":/im/qss/userinfo/MeetingPersonInfoWidget.qss");
const QString ProfilePage = QStringLiteral(":/im/qss/userinfo/PersonalProfileWidget.qss");

// Text drawn in full blocks, so that its colour covers whole pixels.
const QString Blocks = blocks(4);

// Rows that expect a picture from this directory give just the file name. The combo box arrow lies
// under images/common instead, so its row spells out the full path.
const PictureDirectory userInfo(":/im/images/userinfo/");

using Setup = std::function<void(QWidget *)>;

// A card of the client's class @p cardClass, floating and white, holding one widget of type T named
// @p name; @p setup sets its texts and style switches as the card does.
template<class T>
std::function<QWidget *(Screen &)> onCard(const char *cardClass, const QString &card,
                                          const QString &name, Setup setup = {})
{
    // Making a row creates no widget, only this function, which does its work when it is called
    // with a Screen. That matters because rows is built before main, when no application object
    // exists and Qt cannot create widgets. Everything is captured by copy since the parameters are
    // gone by then. For cardClass the copy is merely the pointer, so callers must pass a string
    // literal or something that lives as long.
    return [=](Screen &screen) -> QWidget * {
        QWidget *top = screen.top(cardClass, card);
        // The type counts as much as the name, because a sheet can have different rules for the
        // same name on different classes. On the profile page userTipsEdit is expected to have a
        // grey ground as a QLineEdit and a #E7E6E7 outline as a QTextEdit.
        T *widget = screen.add<T>(top, name);
        // Rows that need neither text nor switch leave setup at its default, an empty
        // std::function, and calling that would throw std::bad_function_call. The set-up runs
        // before the widget is handed back, so texts and properties are in place by the time the
        // caller has it.
        if (setup)
            setup(widget);
        // The inner widget is returned, not the card, because the readings are about this widget:
        // the points of leftEdge and bottomLine are counted from its own corner.
        return widget;
    };
}

// T appears in no parameter, so it cannot be deduced and each row has to write it out, as in
// onPersonCard<QPushButton>. The helper does not carry the sheet either: a row names the sheet and
// the helper separately, and the compiler accepts a wrong pair. Keep PersonCard with onPersonCard,
// SchoolCard with onSchoolCard, and so on.
template<class T>
std::function<QWidget *(Screen &)> onPersonCard(const QString &name, Setup setup = {})
{
    // Five of these helpers, and the editBtn row that builds its card by hand, pass "floatWiget"
    // in exactly this spelling. Correcting it in one place would make that card differ from the
    // others.
    return onCard<T>("PersonInfoWidget", QStringLiteral("floatWiget"), name, setup);
}

// This card reuses names from the person's card with other results, so rows for the two often come
// in pairs. agreeBtn is filled #009265 on both, whereas addFriendBtn is filled on the person's
// card and white with a #009265 outline here.
template<class T>
std::function<QWidget *(Screen &)> onSchoolCard(const QString &name, Setup setup = {})
{
    // Unlike the floating cards, this one is given a string of its own, which differs from the
    // class name only in its first letter.
    return onCard<T>("SchoolPersonInfoWidget", QStringLiteral("schoolPersonInfoWidget"), name,
                     setup);
}

// The assistant card is checked for what it shares with the person's card, the avatar picture in
// the header, and for what it leaves out, the line below settingWidget.
template<class T>
std::function<QWidget *(Screen &)> onAssistantCard(const QString &name, Setup setup = {})
{
    return onCard<T>("AssistantInfoWidget", QStringLiteral("floatWiget"), name, setup);
}

// This helper puts the widget directly into the card. The editBtn row cannot use it, since that
// button has to sit inside topWidget1, and so it builds the same card itself.
template<class T>
std::function<QWidget *(Screen &)> onOwnCard(const QString &name, Setup setup = {})
{
    return onCard<T>("UserInfoWidget", QStringLiteral("floatWiget"), name, setup);
}

// On the meeting cards the size of the name follows the widget's name, not the card: nicknameEdit
// and nicknameEdit_float are both made on this same card and are expected at 24 and 20 pixels.
template<class T>
std::function<QWidget *(Screen &)> onMeetingOwnCard(const QString &name, Setup setup = {})
{
    return onCard<T>("MeetingUserInfoWidget", QStringLiteral("floatWiget"), name, setup);
}

// The muteBtn rows need T to be a checkable class such as QToolButton, as they combine the Checked
// state with Hover or Pressed to tell four pictures apart.
template<class T>
std::function<QWidget *(Screen &)> onMeetingPersonCard(const QString &name, Setup setup = {})
{
    return onCard<T>("MeetingPersonInfoWidget", QStringLiteral("floatWiget"), name, setup);
}

// The profile page replaces the card here. Several of its rows come in twos that differ just in a
// property, for example infoUnset true for #B1B1B1 text and false for black.
template<class T>
std::function<QWidget *(Screen &)> onProfilePage(const QString &name, Setup setup = {})
{
    return onCard<T>("PersonalProfileWidget", QStringLiteral("personalProfileWidget"), name, setup);
}

// The default text is looked up at each call, and those calls happen while rows is being
// initialised, so Blocks too must be defined above it.
Setup withText(const QString &text = Blocks)
{
    // The setter finds out at run time which class it has, so one Setup serves every T. Push
    // buttons and tool buttons are both reached through QAbstractButton. A widget of another
    // class, such as a plain QWidget or a QComboBox, passes through unchanged and without a
    // message, so a new kind of text widget needs a branch here. The text edit is filled with
    // setPlainText so that the text is never taken for markup.
    return [text](QWidget *widget) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(text);
        else if (auto *edit = qobject_cast<QTextEdit *>(widget))
            edit->setPlainText(text);
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->setText(text);
    };
}

// A style switch the card sets before the widget is shown, with the widget's text.
Setup withSwitch(const char *name, const QVariant &value, const QString &text = Blocks)
{
    // The name is kept as a bare pointer, so it must be a literal, as it is in the rows. The type
    // of the value is the row's choice: disable is given the strings "1" and "0", while infoUnset,
    // serviceExpire and unBind are given booleans.
    return [name, value, text](QWidget *widget) {
        // Qt does not work out a widget's style again when a property used in a selector changes
        // after the sheet has been applied. Setting the switch during set-up avoids having to
        // polish the widget again.
        widget->setProperty(name, value);
        // withText only returns a setter, so the second pair of parentheses is what applies the
        // text. Dropping it would still compile and leave the widget without text.
        withText(text)(widget);
    };
}

// The colour at the middle of the widget's left edge: its outline, where it has one.
Reading leftEdge()
{
    // The point is fixed and not worked out from the height: column 0 is the outermost one, and
    // row 24 keeps clear of rounded corners. On a widget without an outline it gives whatever is
    // drawn there, which is why the unfocused aliasEdit is expected to be white.
    return Read::pixel(QPoint(0, 24));
}

// The colour of the widget's bottom row, halfway along.
Reading bottomLine()
{
    // The y of -1 counts from the bottom, so the point suits any height. The x of 80 is a fixed
    // distance and is halfway only on a widget about 160 pixels wide.
    return Read::pixel(QPoint(80, -1));
}

// Where the content of a label sits inside it: top, right, bottom and left insets.
QVariant contentInsets(QWidget *widget, const QImage &)
{
    const QRect outer = widget->rect();
    // The result comes from the widget's geometry, so the image is not needed; the parameter is
    // there to give the function the same form as the other readings.
    const QRect inner = widget->contentsRect();
    // QRect's right() and bottom() name the last pixel inside, but as that holds for both
    // rectangles the differences are true insets. For a label of 100 by 30 pixels, outer ends at
    // 99 and 29; if inner has top 4, right 98, bottom 25 and left 1, the result is "4 1 4 1". The
    // order is that of padding in a style sheet.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(inner.top() - outer.top())
        .arg(outer.right() - inner.right())
        .arg(outer.bottom() - inner.bottom())
        .arg(inner.left() - outer.left());
}

// Text drawn in white with some opacity over an opaque ground: the white with the opacity that
// the drawn pixels show.
QVariant whiteTextOverGround(QWidget *, const QImage &image)
{
    // The ground has to be found first, because the search for the text colour takes it as an
    // argument and the formula below measures from it.
    const QColor ground = dominantColour(image);
    const QColor text = dominantColour(image, ground);
    // White at opacity a over a ground g gives g + (255 - g) * a / 255, and this solves that for
    // a. With a ground of 55 and text of 155 it is 255 * 100 / 200 = 127.5, rounded to 128, which
    // is 0x80. Only red is used, so the ground's red must be below 255 or the divisor is zero. The
    // further below it is, the finer the result: at 235 one step of red already moves the opacity
    // by about 13.
    const int alpha = qRound(255.0 * (text.red() - ground.red()) / (255 - ground.red()));
    // White is assumed here and only the opacity is measured. Text with less red than the ground
    // would give a negative alpha, which makes the QColor invalid and so unequal to the expected
    // colour.
    return QColor(255, 255, 255, alpha);
}

// The first list has one entry for each card class, the second one entry for each reading: sheet,
// maker of the widget, state, reading and expected value. The expected value must be of the kind
// the reading gives, such as a colour for a pixel, a path for a picture or a number for a font
// size. Translucent text is expected as its blend with the ground, because drawn pixels are
// opaque: black at 0x80 over white comes to about 127 in each channel.
const ScreenTables::Rows rows(
    {
        {"PersonInfoWidget", {PersonCard, false, true, 33, 44, 87}},
        {"SchoolPersonInfoWidget", {SchoolCard, false, true, 32, 42, 86}},
        {"AssistantInfoWidget", {AssistantCard, false, true, 12, 14, 27}},
        {"UserInfoWidget", {OwnCard, false, true, 33, 39, 87}},
        {"MeetingUserInfoWidget", {MeetingOwnCard, false, true, 24, 37, 72}},
        {"MeetingPersonInfoWidget", {MeetingPersonCard, false, true, 33, 40, 74}},
        {"PersonalProfileWidget", {ProfilePage, false, false, 38, 40, 116}},
    },
    {
        // The action buttons: filled on a person's card, addFriendBtn outlined on a school card.
        {"PersonInfoWidget: agreeBtn is filled #009265",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("agreeBtn")), Normal, Read::ground(),
          QColor(0x00, 0x92, 0x65)}},
        {"PersonInfoWidget: addFriendBtn is filled #009265",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("addFriendBtn")), Normal,
          Read::ground(), QColor(0x00, 0x92, 0x65)}},
        {"PersonInfoWidget: sendMsgBtn is filled #009265",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("sendMsgBtn")), Normal,
          Read::ground(), QColor(0x00, 0x92, 0x65)}},
        {"PersonInfoWidget: a hovered agreeBtn is #0C8962",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("agreeBtn")), Hover, Read::ground(),
          QColor(0x0C, 0x89, 0x62)}},
        {"PersonInfoWidget: a pressed sendMsgBtn is #00835A",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("sendMsgBtn")), Pressed,
          Read::ground(), QColor(0x00, 0x83, 0x5A)}},
        {"SchoolPersonInfoWidget: agreeBtn stays filled #009265",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("agreeBtn")), Normal, Read::ground(),
          QColor(0x00, 0x92, 0x65)}},
        {"SchoolPersonInfoWidget: addFriendBtn is white",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("addFriendBtn")), Normal,
          Read::ground(), QColor(Qt::white)}},
        {"SchoolPersonInfoWidget: addFriendBtn is outlined #009265 like tempClassBtn",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("addFriendBtn")), Normal, leftEdge(),
          QColor(0x00, 0x92, 0x65)}},
        {"SchoolPersonInfoWidget: a hovered addFriendBtn is outlined #0C8962",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("addFriendBtn")), Hover, leftEdge(),
          QColor(0x0C, 0x89, 0x62)}},

        // The header and the settings row.
        {"PersonInfoWidget: the header shows the avatar picture",
         {PersonCard, onPersonCard<QWidget>(QStringLiteral("topWidget")), Normal, Read::picture(),
          userInfo("avatar_bg.svg")}},
        {"AssistantInfoWidget: the header shows the avatar picture",
         {AssistantCard, onAssistantCard<QWidget>(QStringLiteral("topWidget")), Normal,
          Read::picture(), userInfo("avatar_bg.svg")}},
        {"SchoolPersonInfoWidget: the header shows no picture",
         {SchoolCard, onSchoolCard<QWidget>(QStringLiteral("topWidget")), Normal, Read::picture(),
          QString()}},
        {"SchoolPersonInfoWidget: the header is white",
         {SchoolCard, onSchoolCard<QWidget>(QStringLiteral("topWidget")), Normal, Read::ground(),
          QColor(Qt::white)}},
        {"PersonInfoWidget: the settings row has a #E7E6E7 bottom line",
         {PersonCard, onPersonCard<QWidget>(QStringLiteral("settingWidget")), Normal, bottomLine(),
          QColor(0xE7, 0xE6, 0xE7)}},
        {"AssistantInfoWidget: the settings row has no bottom line",
         {AssistantCard, onAssistantCard<QWidget>(QStringLiteral("settingWidget")), Normal,
          bottomLine(), QColor(Qt::white)}},

        // The school card's icon buttons show their own pictures.
        {"PersonInfoWidget: a hovered delBtn shows delete_person_hover",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("delBtn")), Hover, Read::picture(),
          userInfo("delete_person_hover.svg")}},
        {"SchoolPersonInfoWidget: delBtn shows diss_class_normal",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("delBtn")), Normal, Read::picture(),
          userInfo("diss_class_normal.svg")}},
        {"SchoolPersonInfoWidget: a hovered delBtn shows diss_class_pressed",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("delBtn")), Hover, Read::picture(),
          userInfo("diss_class_pressed.svg")}},
        {"SchoolPersonInfoWidget: shareBtn shows share_normal",
         {SchoolCard, onSchoolCard<QPushButton>(QStringLiteral("shareBtn")), Normal,
          Read::picture(), userInfo("share_normal.svg")}},
        {"PersonInfoWidget: a pressed shareBtn shows share_pressed_green",
         {PersonCard, onPersonCard<QPushButton>(QStringLiteral("shareBtn")), Pressed,
          Read::picture(), userInfo("share_pressed_green.svg")}},

        // The group nickname and alias look like text until they take the focus ("::focus").
        {"PersonInfoWidget: aliasEdit without the focus shows no outline",
         unfocused({PersonCard, onPersonCard<QLineEdit>(QStringLiteral("aliasEdit"), withText()),
                    Normal, leftEdge(), QColor(Qt::white)})},
        {"PersonInfoWidget: a focused aliasEdit shows a #E7E6E7 outline",
         focused({PersonCard, onPersonCard<QLineEdit>(QStringLiteral("aliasEdit"), withText()),
                  Normal, leftEdge(), QColor(0xE7, 0xE6, 0xE7)})},
        {"PersonInfoWidget: a focused nicknameInClusterEdit shows a #E7E6E7 outline",
         focused({PersonCard,
                  onPersonCard<QLineEdit>(QStringLiteral("nicknameInClusterEdit"), withText()),
                  Normal, leftEdge(), QColor(0xE7, 0xE6, 0xE7)})},

        // The own card's group nickname label greys with its switch "disable" at "1".
        {"UserInfoWidget: nickNameInClusterLabel with disable 1 is #A0A2AA",
         {OwnCard,
          onOwnCard<QLabel>(QStringLiteral("nickNameInClusterLabel"),
                            withSwitch("disable", QStringLiteral("1"))),
          Normal, Read::second(), QColor(0xA0, 0xA2, 0xAA)}},
        {"UserInfoWidget: nickNameInClusterLabel with disable 0 is #80000000",
         {OwnCard,
          onOwnCard<QLabel>(QStringLiteral("nickNameInClusterLabel"),
                            withSwitch("disable", QStringLiteral("0"))),
          Normal, Read::second(), over(QColor(0, 0, 0, 0x80), Qt::white)}},
        {"UserInfoWidget: nickNameInClusterLabel without disable is #80000000",
         {OwnCard, onOwnCard<QLabel>(QStringLiteral("nickNameInClusterLabel"), withText()), Normal,
          Read::second(), over(QColor(0, 0, 0, 0x80), Qt::white)}},

        // The own card edits in place.
        {"UserInfoWidget: a hovered editBtn on the header draws its text at half white",
         {OwnCard,
          [](Screen &screen) -> QWidget * {
              // The two strings are the ones onOwnCard passes, so this is the same card with one
              // more level inside it.
              QWidget *card = screen.top("UserInfoWidget", QStringLiteral("floatWiget"));
              // The header is given its rectangle explicitly, since it has to be large enough to
              // lie behind the button added to it.
              auto *header
                  = screen.add<QWidget>(card, QStringLiteral("topWidget1"), QRect(0, 0, 480, 120));
              // The parent is the header, not the card. Over the card's white, half-white text
              // could not be told from its ground, and whiteTextOverGround would have nothing to
              // measure.
              auto *button = screen.add<QPushButton>(header, QStringLiteral("editBtn"));
              // The text is set directly because this maker does not go through onCard and so has
              // no Setup. Without it the image would hold no text colour to compare with the
              // ground.
              button->setText(Blocks);
              return button;
          },
          Hover, whiteTextOverGround, QColor(255, 255, 255, 0x80)}},
        {"UserInfoWidget: a disabled userTipsEdit shows #111111 text",
         {OwnCard, onOwnCard<QTextEdit>(QStringLiteral("userTipsEdit"), withText()), Disabled,
          Read::second(), QColor(0x11, 0x11, 0x11)}},
        {"UserInfoWidget: a disabled userTipsEdit drops its outline",
         {OwnCard, onOwnCard<QTextEdit>(QStringLiteral("userTipsEdit"), withText()), Disabled,
          leftEdge(), QColor(Qt::white)}},
        {"MeetingUserInfoWidget: a disabled userTipsEdit keeps its #E7E6E7 outline",
         {MeetingOwnCard, onMeetingOwnCard<QTextEdit>(QStringLiteral("userTipsEdit"), withText()),
          Disabled, leftEdge(), QColor(0xE7, 0xE6, 0xE7)}},

        // The meeting cards: the name is 24px set into a page and 20px floating.
        {"MeetingUserInfoWidget: nicknameEdit is 24px",
         {MeetingOwnCard, onMeetingOwnCard<QLineEdit>(QStringLiteral("nicknameEdit")), Normal,
          Read::fontPixelSize(), 24}},
        {"MeetingUserInfoWidget: nicknameEdit_float is 20px",
         {MeetingOwnCard, onMeetingOwnCard<QLineEdit>(QStringLiteral("nicknameEdit_float")), Normal,
          Read::fontPixelSize(), 20}},
        {"MeetingPersonInfoWidget: nameLabel is 24px",
         {MeetingPersonCard, onMeetingPersonCard<QLabel>(QStringLiteral("nameLabel")), Normal,
          Read::fontPixelSize(), 24}},
        {"MeetingPersonInfoWidget: nameLabel_float is 20px",
         {MeetingPersonCard, onMeetingPersonCard<QLabel>(QStringLiteral("nameLabel_float")), Normal,
          Read::fontPixelSize(), 20}},
        // The arrow's declaration carries a trailing "repeat"; Qt still reads the picture.
        {"MeetingUserInfoWidget: a combo box shows combox-down-arrow",
         {MeetingOwnCard, onMeetingOwnCard<QComboBox>(QStringLiteral("genderComboBox")), Normal,
          Read::picture(), QStringLiteral(":/im/images/common/combox-down-arrow.svg")}},

        // The meeting card's bell: "_on" pictures unchecked, "_off" pictures checked.
        {"MeetingPersonInfoWidget: muteBtn shows bell_normal_on",
         {MeetingPersonCard, onMeetingPersonCard<QToolButton>(QStringLiteral("muteBtn")), Normal,
          Read::picture(), userInfo("meeting_contact_bell_normal_on.svg")}},
        {"MeetingPersonInfoWidget: a hovered muteBtn shows bell_pressed_on",
         {MeetingPersonCard, onMeetingPersonCard<QToolButton>(QStringLiteral("muteBtn")), Hover,
          Read::picture(), userInfo("meeting_contact_bell_pressed_on.svg")}},
        {"MeetingPersonInfoWidget: a checked muteBtn shows bell_normal_off",
         {MeetingPersonCard, onMeetingPersonCard<QToolButton>(QStringLiteral("muteBtn")), Checked,
          Read::picture(), userInfo("meeting_contact_bell_normal_off.svg")}},
        {"MeetingPersonInfoWidget: a checked, hovered muteBtn shows bell_pressed_off",
         {MeetingPersonCard, onMeetingPersonCard<QToolButton>(QStringLiteral("muteBtn")),
          Checked | Hover, Read::picture(), userInfo("meeting_contact_bell_pressed_off.svg")}},
        {"MeetingPersonInfoWidget: a checked, pressed muteBtn shows bell_pressed_off",
         {MeetingPersonCard, onMeetingPersonCard<QToolButton>(QStringLiteral("muteBtn")),
          Checked | Pressed, Read::picture(), userInfo("meeting_contact_bell_pressed_off.svg")}},

        // The personal profile page: unfilled fields in #B1B1B1, disabled or not.
        {"PersonalProfileWidget: a disabled, unfilled userTipsLabel is #B1B1B1",
         {ProfilePage,
          onProfilePage<QTextEdit>(QStringLiteral("userTipsLabel"), withSwitch("infoUnset", true)),
          Disabled, Read::second(), QColor(0xB1, 0xB1, 0xB1)}},
        {"PersonalProfileWidget: a disabled, filled userTipsLabel is #000000",
         {ProfilePage,
          onProfilePage<QTextEdit>(QStringLiteral("userTipsLabel"), withSwitch("infoUnset", false)),
          Disabled, Read::second(), QColor(Qt::black)}},
        {"PersonalProfileWidget: a disabled, unfilled QTextEdit userTipsEdit is #B1B1B1",
         {ProfilePage,
          onProfilePage<QTextEdit>(QStringLiteral("userTipsEdit"), withSwitch("infoUnset", true)),
          Disabled, Read::second(), QColor(0xB1, 0xB1, 0xB1)}},
        {"PersonalProfileWidget: a disabled, filled QTextEdit userTipsEdit is #111111",
         {ProfilePage, onProfilePage<QTextEdit>(QStringLiteral("userTipsEdit"), withText()),
          Disabled, Read::second(), QColor(0x11, 0x11, 0x11)}},
        {"PersonalProfileWidget: an unfilled rightLabel is #B1B1B1",
         {ProfilePage,
          onProfilePage<QLabel>(QStringLiteral("rightLabel"), withSwitch("infoUnset", true)),
          Normal, Read::second(), QColor(0xB1, 0xB1, 0xB1)}},
        {"PersonalProfileWidget: a filled rightLabel is #000000",
         {ProfilePage, onProfilePage<QLabel>(QStringLiteral("rightLabel"), withText()), Normal,
          Read::second(), QColor(Qt::black)}},
        // The note editor in its two classes.
        {"PersonalProfileWidget: the QLineEdit userTipsEdit is grey #F5F6F8",
         {ProfilePage, onProfilePage<QLineEdit>(QStringLiteral("userTipsEdit")), Normal,
          Read::ground(), QColor(0xF5, 0xF6, 0xF8)}},
        {"PersonalProfileWidget: the QTextEdit userTipsEdit is outlined #E7E6E7 on the page",
         {ProfilePage, onProfilePage<QTextEdit>(QStringLiteral("userTipsEdit")), Normal, leftEdge(),
          QColor(0xE7, 0xE6, 0xE7)}},
        {"PersonalProfileWidget: the header starts mint #E9F7F6",
         {ProfilePage, onProfilePage<QWidget>(QStringLiteral("avatarNickNameWidget")), Normal,
          Read::pixel(QPoint(80, 0)), QColor(0xE9, 0xF7, 0xF6)}},
        {"PersonalProfileWidget: the header fades to #FFFFFF",
         {ProfilePage, onProfilePage<QWidget>(QStringLiteral("avatarNickNameWidget")), Normal,
          Read::pixel(QPoint(80, -1)), QColor(Qt::white)}},

        // The service expiry tip: red on pink, grey once expired; only the colours change.
        {"PersonalProfileWidget: serviceExpireTipLabel is #FFEDEB",
         {ProfilePage, onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"), withText()),
          Normal, Read::ground(), QColor(0xFF, 0xED, 0xEB)}},
        {"PersonalProfileWidget: serviceExpireTipLabel text is #EF4B3C",
         {ProfilePage, onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"), withText()),
          Normal, Read::second(), QColor(0xEF, 0x4B, 0x3C)}},
        {"PersonalProfileWidget: an expired serviceExpireTipLabel is #E9E9E9",
         {ProfilePage,
          onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"),
                                withSwitch("serviceExpire", true)),
          Normal, Read::ground(), QColor(0xE9, 0xE9, 0xE9)}},
        {"PersonalProfileWidget: an expired serviceExpireTipLabel text is #333333",
         {ProfilePage,
          onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"),
                                withSwitch("serviceExpire", true)),
          Normal, Read::second(), QColor(0x33, 0x33, 0x33)}},
        {"PersonalProfileWidget: an expired serviceExpireTipLabel keeps 12px",
         {ProfilePage,
          onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"),
                                withSwitch("serviceExpire", true)),
          Normal, Read::fontPixelSize(), 12}},
        {"PersonalProfileWidget: an expired serviceExpireTipLabel keeps its padding",
         {ProfilePage,
          onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"),
                                withSwitch("serviceExpire", true)),
          Normal, contentInsets, QStringLiteral("4 1 4 1")}},
        {"PersonalProfileWidget: an expired serviceExpireTipLabel keeps its rounded corners",
         {ProfilePage,
          onProfilePage<QLabel>(QStringLiteral("serviceExpireTipLabel"),
                                withSwitch("serviceExpire", true)),
          Normal, Read::pixel(QPoint(0, 0)), QColor(Qt::white)}},

        // The NFC button: the edit pictures while bound, the unbind pictures with unBind true.
        {"PersonalProfileWidget: a pressed nfcButton shows user_info_edit_pressed",
         {ProfilePage, onProfilePage<QPushButton>(QStringLiteral("nfcButton")), Pressed,
          Read::picture(), userInfo("user_info_edit_pressed.svg")}},
        {"PersonalProfileWidget: nfcButton with unBind true shows nfc_unbind_normal",
         {ProfilePage,
          onProfilePage<QPushButton>(QStringLiteral("nfcButton"),
                                     withSwitch("unBind", true, QString())),
          Normal, Read::picture(), userInfo("nfc_unbind_normal.svg")}},
        {"PersonalProfileWidget: a pressed nfcButton with unBind true shows nfc_unbind_pressed",
         {ProfilePage,
          onProfilePage<QPushButton>(QStringLiteral("nfcButton"),
                                     withSwitch("unBind", true, QString())),
          Pressed, Read::picture(), userInfo("nfc_unbind_pressed.svg")}},
    });

} // namespace
